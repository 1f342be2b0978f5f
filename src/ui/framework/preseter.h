#pragma once

#include "foundation/scenes/preseter.h"
