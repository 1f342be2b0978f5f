#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace game {

/// A UTC date in a configuration asset, such as a sale's end.
struct DateTimeWrapper {
    int year = 2025, month = 1, day = 1, hour = 0, minute = 0;

    engine::DateTime ToDateTime() const { return engine::DateTime::FromCivil(year, month, day, hour, minute); }

    void Describe(engine::Fields& fields) {
        fields("year", year);
        fields("month", month);
        fields("day", day);
        fields("hour", hour);
        fields("minute", minute);
    }
};

}  // namespace game
