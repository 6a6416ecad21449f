#pragma once

#include "engine/lifecycle/singletons/ScriptableObjectWithId.h"
#include "game/Prelude.h"

namespace Velmor {

/// What the player must do for a prize campaign. In its texts, {X} stands for the target.
class CampaignGoal : public ScriptableObjectWithId {
public:
    enum class EGoalType { SERVE };

    static void Describe(Type<CampaignGoal>& type);

    std::string GetName() const { return Localised(_nameNode, _name); }
    std::string GetDescription() const { return Localised(_descriptionNode, _description); }
    EGoalType _pType() const { return _type; }
    int _pTarget() const { return _target; }

private:
    std::string Localised(const std::string& node, const std::string& fallback) const;

    EGoalType _type = EGoalType::SERVE;
    std::string _name;
    std::string _nameNode;
    std::string _description;
    std::string _descriptionNode;
    int _target = 0;
};

} // namespace Velmor
