#pragma once

#include "platform/content/ContentNode.h"

namespace Platform {

/// An object of a content file with its templates, parameters and repetitions worked out.
struct ObjectPlan {
    struct Part {
        /// "AudioSource", or "AudioSource#2" for a second one.
        std::string key;
        /// Read one after the other: the template's, then its user's.
        std::vector<ContentNode> layers;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool isActive = true;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<Part> components;
    std::vector<ObjectPlan> children;
    /// The template files whose root it is. A name written in one of them is looked for no further out than this.
    std::vector<std::string> files;
};

/// The objects of `scenes/<name>.yaml`. Worked out once, until forgotten.
const std::vector<ObjectPlan>& PlanScene(const std::string& name);
/// Drops the plans of every scene, to be worked out again when a scene is next built. Hold no plan across it.
void ForgetScenePlans();

/// A template file's object, with its parameters at their defaults.
ObjectPlan PlanTemplate(const ContentNode& file, std::string_view path);

} // namespace Platform
