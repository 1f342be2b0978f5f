#pragma once

// All that a screen needs of the toolkit. See docs/ui.md.
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "engine/ui/element_registry.h"
#include "engine/ui/graphics.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tab_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_document.h"
