/*
 * Describes a product record's stored fields and works out what linked products mean for it. Links
 * are read from the far side: LinksBack follows this record's links to other products, then
 * collects those products' links that point back here with the wanted action. The gem bonus and
 * the purchase check both rest on that list.
 */
#include "game/services/products/IAPBase.h"

#include "engine/boot/RemoteConfigReader.h"

namespace Velmor {

void IAPBase::LinkedIAP::Describe(Type<LinkedIAP>& type)
{
    type.Field("_iap", &LinkedIAP::_iap);
    type.Field("_linkedIapAction", &LinkedIAP::_linkedIapAction);
    type.Field("_gems", &LinkedIAP::_gems);
}

void IAPBase::Describe(Type<IAPBase>& type)
{
    using Remote = RemoteConfigReader::ConfigurableFieldAttribute;
    using Range = RemoteConfigReader::ConfigurableRangeAttribute;
    type.Field("_iapInternalID", &IAPBase::_iapInternalID);
    type.Field("_productId", &IAPBase::_productId).Mark(Remote());
    type.Field("_amount", &IAPBase::_amount).Mark(Remote()).Mark(Range(RemoteConfigRanges::AMOUNT));
    type.Field("_expireSecs", &IAPBase::_expireSecs).Mark(Remote()).Mark(Range(RemoteConfigRanges::SECONDS));
    type.Field("_linkedIAPs", &IAPBase::_linkedIAPs);
}

std::vector<IAPBase::LinkedIAP> IAPBase::LinksBack(ELinkIapAction action) const
{
    std::vector<LinkedIAP> linksBack;
    // The link must exist on both sides: a product that names this one, but is not in this list,
    // is not found.
    for (const LinkedIAP& link : _linkedIAPs) {
        if (!link._iap)
            continue;
        // By id, since this may be a runtime copy of the record that the link names.
        for (const LinkedIAP& back : link._iap->_linkedIAPs)
            if (back._iap && back._iap->_iapInternalID == _iapInternalID && back._linkedIapAction == action)
                linksBack.push_back(back);
    }
    return linksBack;
}

double IAPBase::GetAdditionalGemAmountDueToLinkedIAP() const
{
    // Links back with 50 and 20 gems give 70; no such link gives 0.
    double gems = 0;
    for (const LinkedIAP& link : LinksBack(ELinkIapAction::ADD_GEMS))
        gems += link._gems;
    return gems;
}

} // namespace Velmor
