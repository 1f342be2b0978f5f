#include "screens/progression/content_types.h"
#include "screens/progression/talents/enhancement_tree_ui.h"
#include "screens/progression/talents/talents_ui.h"
#include "screens/progression/talents/tree_setters.h"

namespace game {

void RegisterProgressionScreenTypes(engine::ContentTypes& types) {
    types.Add<EnhancementTreeSetter>("EnhancementTreeSetter");
    types.Add<EnhancementTreeUI>("EnhancementTreeUI");
    types.Add<TalentTreeSetter>("TalentTreeSetter");
    types.Add<TalentsUi>("TalentsUi");
}

}  // namespace game
