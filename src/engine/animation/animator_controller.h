#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

class Sprite;

/// How one piece of a cut-out differs from the drawing, in SVG units and degrees.
struct PiecePose {
    Vec2 offset, scale{1, 1};
    float rotation = 0;
    /// Empty where the clip leaves the piece as drawn.
    std::optional<float> alpha;
};

/// One value over the length of a clip.
class Curve {
public:
    void Read(const Json& json);
    bool IsEmpty() const { return _values.empty(); }
    float Evaluate(float time, float length, bool linear) const;

private:
    /// Empty when the values are spread evenly.
    std::vector<float> _times;
    std::vector<float> _values;
};

template <>
struct Codec<Curve> {
    static void Read(const Json& json, Curve& curve, const ReadOptions&) { curve.Read(json); }
};

struct AnimationTrack {
    Curve x, y, rotation, scaleX, scaleY, alpha;
    void Describe(Fields& fields);
};

using AnimationTracks = OrderedMap<std::string, AnimationTrack>;

/// A state of a controller, which is also its clip.
struct AnimationState {
    struct Call {
        float time = 0;
        std::string call;
        void Describe(Fields& fields);
    };
    struct Variant {
        AnimationTracks tracks;
        void Describe(Fields& fields);
    };

    std::string name;
    float length = 1;
    bool loop = false, linear = false;
    std::string speedBy, offsetBy, variantBy, onEnter;
    AnimationTracks tracks;
    OrderedMap<int, Variant> variants;
    std::vector<Call> events;

    void Describe(Fields& fields);
};

struct AnimationTransition {
    std::string from, to, trigger;
    std::vector<std::pair<std::string, float>> when;
    bool atEnd = false;
    /// Null for "any other state".
    const AnimationState* source = nullptr;
    const AnimationState* target = nullptr;

    void Describe(Fields& fields);
};

/// A drawing with the clips that move it and the transitions between them. docs/art.md gives the format.
class AnimatorController : public Asset {
public:
    void Describe(Fields& fields) override;
    const AnimationState* FindState(std::string_view name) const { return states.Find(name); }

    Sprite* sprite = nullptr;
    OrderedMap<std::string, AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

}  // namespace engine
