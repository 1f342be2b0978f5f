#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

enum class QuestsNames;

/// A quest's script: it measures the progress and leads the player there. One instance serves every hero.
class QuestLogic {
public:
    explicit QuestLogic(QuestsNames name) : _name(name) {}
    QuestLogic(const QuestLogic&) = delete;
    virtual ~QuestLogic() = default;

    QuestsNames QuestName() const { return _name; }
    std::int64_t ProgressValue() const { return _progress; }
    void SetProgressValue(std::int64_t progress) { _progress = progress; }

    /// The flag tells whether the main hero has already completed this quest.
    virtual void OnAccept(bool /*completedOnMain*/) {}
    /// On every quest tick while the quest is short of its goal.
    virtual void Logic() {}
    /// On every quest tick while the quest is complete and not yet claimed.
    virtual void OnFinish() {}
    /// When the quest is claimed.
    virtual void OnComplete() {}

    /// Progress is not capped at the goal.
    void Progress(int count);
    void Reset() { _progress = 0; }
    /// Claims the story quest.
    void Complete() const;
    std::string Save() const { return std::to_string(_progress); }
    /// Restores a daily quest and reports it as progress. A text that is no number counts as 0.
    void Load(const std::string& text);
    /// The number in a text that `Save` wrote.
    static std::optional<std::int64_t> Parse(const std::string& text);

private:
    QuestsNames _name;
    std::int64_t _progress = 0;
};

}  // namespace game
