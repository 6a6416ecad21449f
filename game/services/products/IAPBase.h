#pragma once

#include "game/Prelude.h"

namespace Velmor {

enum class EIAPInternalID {
    NULL_,
    REMOVE_ADS,
    GEMS_1,
    GEMS_2,
    GEMS_3,
    GEMS_4,
    GEMS_5,
    GEMS_6,
    EARNING_BOOST_SMALL,
    EARNING_BOOST_LARGE,
    OFFLINE_EARNINGS_SMALL,
    OFFLINE_EARNINGS_LARGE,
    ADVANCED_RESEARCH,
    BEGINNER_BUNDLE,
    STARTER_BUNDLE,
};

/// The record of one premium product.
class IAPBase : public Asset {
public:
    enum class ELinkIapAction { NONE, PURCHASE, ADD_GEMS };

    struct LinkedIAP {
        static void Describe(Type<LinkedIAP>& type);

        Handle<IAPBase> _iap;
        ELinkIapAction _linkedIapAction = ELinkIapAction::NONE;
        double _gems = 0;
    };

    static void Describe(Type<IAPBase>& type);

    /// Grants the product.
    virtual void OnPurchased() {}
    /// Whether it may be offered now.
    virtual bool TryActivate() { return true; }

    // Both go by what the linked records' own links say of this one.
    double GetAdditionalGemAmountDueToLinkedIAP() const;
    bool TryGetPurchaseLinkedIapAction() const { return !LinksBack(ELinkIapAction::PURCHASE).empty(); }

    EIAPInternalID _pIapInternalID() const { return _iapInternalID; }
    const std::string& _pProductId() const { return _productId; }
    double _pAmount() const { return _amount; }
    double _pExpireSecs() const { return _expireSecs; }
    const std::vector<LinkedIAP>& _pLinkedIAPs() const { return _linkedIAPs; }

    EIAPInternalID _iapInternalID = EIAPInternalID::NULL_;
    std::string _productId;
    /// Gems, percent of earnings, hours of offline earnings or research points, by the kind of product.
    double _amount = 0;
    /// How long a bundle is on offer.
    double _expireSecs = 0;
    std::vector<LinkedIAP> _linkedIAPs;

private:
    std::vector<LinkedIAP> LinksBack(ELinkIapAction action) const;
};

} // namespace Velmor
