#pragma once

#include "engine/assets/resources.h"
#include "foundation/util/dict_list.h"

namespace game {

/// The base of the configurations that find an asset by the key that saves know it by. Content gives
/// `"mapResources": {"KEY": "PATH"}`, with paths inside the folder.
class ResourceMap : public engine::Asset {
public:
    void Describe(engine::Fields& f) override;
    void Validate(engine::Problems& problems) override;

    /// The folder alone for an unknown key.
    std::string GetFullPath(const std::string& key) const { return _folder + "/" + _mapResources.GetValue(key); }

protected:
    explicit ResourceMap(std::string folder) : _folder(std::move(folder)) {}

    /// Null for an unknown key.
    template <class T>
    T* LoadByKey(const std::string& key) const {
        return engine::Resources::Load<T>(GetFullPath(key));
    }

private:
    std::string _folder;
    DictList<std::string, std::string> _mapResources;
};

}  // namespace game
