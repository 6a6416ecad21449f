#include "engine/core/scene/ExtensionMethods.h"

#include "platform/animation/Animator.h"

namespace BrellowEngine::ExtensionMethods {

bool HasParameter(Animator& targ, int paramHashId)
{
    return targ.ParameterType(paramHashId).has_value();
}

void SetParameter(Handle<Animator> targ, int paramHashId, std::variant<bool, int, float, double> value)
{
    if (!targ)
        return;

    const double number = std::visit([](auto held) { return static_cast<double>(held); }, value);
    switch (targ->ParameterType(paramHashId).value_or(EParameterType::FLOAT)) {
    case EParameterType::FLOAT: return targ->SetFloat(paramHashId, static_cast<float>(number));
    case EParameterType::INT: return targ->SetInt(paramHashId, Math::RoundToInt(number));
    case EParameterType::BOOL: return targ->SetBool(paramHashId, number != 0);
    case EParameterType::TRIGGER: return targ->SetTrigger(paramHashId);
    }
}

} // namespace BrellowEngine::ExtensionMethods
