pragma Singleton
import QtQuick

QtObject {
    property string affiliateId: "0"
    property string country: "DE"
    property string plan: ""
    property string previousPlan: ""
    property string billingCycle: ""
    property string productType: ""
    property bool ispContractUpdated: false

    function reset() {
        affiliateId = "0";
        country = "DE";
        plan = "";
        previousPlan = "";
        billingCycle = "";
        productType = "";
        ispContractUpdated = false;
    }
}
