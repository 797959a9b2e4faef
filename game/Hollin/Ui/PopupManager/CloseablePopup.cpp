/*
 * Supplies the default name, close and analytics data that a concrete popup inherits or overrides.
 */
#include "Hollin/Ui/PopupManager/CloseablePopup.h"

#include "engine/Core/GameObject.h"
#include "engine/DI/TypeNames.h"

namespace Hollin::Ui
{
std::string CloseablePopup::PopupName() const
{
    // The run-time type is used, so a derived popup reports its own class.
    return Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*this));
}

void CloseablePopup::Close()
{
    GetGameObject().SetActive(false);
    Closed.Raise();
}

Utils::ObjectDictionary CloseablePopup::GetInfoPayload() const
{
    return Utils::ObjectDictionary::object();
}
} // namespace Hollin::Ui
