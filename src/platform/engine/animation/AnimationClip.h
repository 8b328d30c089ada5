#pragma once
// Animation clips as data: key frames of object properties and key-frame calls, by relative path.
//
//     <Clip length="1" loop="true">
//       <Track path="Ladle" property="rotation"><Key t="0" v="0"/><Key t="0.5" v="20"/></Track>
//       <Track path="." property="Image.sprite"><Key t="0" v="kitchen/pot-open"/></Track>
//       <Call t="0.5" path="." call="Sound.Play" arg="stir"/>
//     </Clip>

#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneEvent.h"

namespace engine {

// One clip: tracks of key frames and calls of operations at given times.
class AnimationClip {
public:
    enum class Property { Position, Scale, Rotation, Color, Alpha, Active, Field };

    struct Key {
        float time = 0;
        glm::vec4 value{0};  // numbers, for the properties that blend
        std::string text;    // as written, for the properties that step
        bool flag = false;   // for "active"
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        const TypeInfo* type = nullptr;  // for a described field
        const FieldInfo* field = nullptr;
        bool blends = true;  // numbers blend between keys; texts, names and flags step
        std::vector<Key> keys;
        Node node;  // where it was written, for messages about bad key values
    };
    struct KeyCall {
        float time = 0;
        std::string path;
        SceneEvent::Call call;
        std::string objectPath;  // the argument of operations that take an object, from the animated root
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<KeyCall> calls;

    // The clip at "Animations/NAME" (assets/Animations/NAME.xml), loaded once; a load error names file and line.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    static std::shared_ptr<const AnimationClip> Parse(const Node& node, std::string name);
    static void ClearCache();
};

}  // namespace engine
