import QtQuick

// The 36 cloud regions the monitoring's cloud target is chosen from, in their fixed order,
// and the endpoint host name each one is measured at.
ListModel {
    id: regionList

    // The regional host name of a region code; any text forms one.
    function getAWSEndpoint(region) {
        return "ec2." + region + ".amazonaws.com";
    }

    function find(region) {
        for (var i = 0; i < regionList.count; ++i) {
            if (regionList.get(i).region === region)
                return regionList.get(i);
        }
        return undefined;
    }

    function findIndexByEndpoint(endpoint) {
        for (var i = 0; i < regionList.count; ++i) {
            if (regionList.getAWSEndpoint(regionList.get(i).region) === endpoint)
                return i;
        }
        return -1;
    }

    ListElement {
        region: "us-east-1"
        name: qsTr("US East 1")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("N. Virginia / us-east-1")
    }
    ListElement {
        region: "us-east-2"
        name: qsTr("US East 2")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("Ohio / us-east-2")
    }
    ListElement {
        region: "us-west-1"
        name: qsTr("US West 1")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("N. California / us-west-1")
    }
    ListElement {
        region: "us-west-2"
        name: qsTr("US West 2")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("Oregon / us-west-2")
    }
    ListElement {
        region: "ca-central-1"
        name: qsTr("Canada")
        flag: "CA"
        continent: qsTr("NA")
        awsServer: qsTr("Central / ca-central-1")
    }
    ListElement {
        region: "ca-west-1"
        name: qsTr("Canada West")
        flag: "CA"
        continent: qsTr("NA")
        awsServer: qsTr("Calgary / ca-west-1")
    }
    ListElement {
        region: "mx-central-1"
        name: qsTr("Mexico")
        flag: "MX"
        continent: qsTr("NA")
        awsServer: qsTr("Central / mx-central-1")
    }
    ListElement {
        region: "us-gov-east-1"
        name: qsTr("GovCloud East")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("US-East / us-gov-east-1")
    }
    ListElement {
        region: "us-gov-west-1"
        name: qsTr("GovCloud West")
        flag: "US"
        continent: qsTr("NA")
        awsServer: qsTr("US-West / us-gov-west-1")
    }
    ListElement {
        region: "eu-central-1"
        name: qsTr("Europe Central 1")
        flag: "DE"
        continent: qsTr("EU")
        awsServer: qsTr("Frankfurt / eu-central-1")
    }
    ListElement {
        region: "eu-central-2"
        name: qsTr("Europe Central 2")
        flag: "CH"
        continent: qsTr("EU")
        awsServer: qsTr("Zurich / eu-central-2")
    }
    ListElement {
        region: "eu-north-1"
        name: qsTr("Europe North")
        flag: "SE"
        continent: qsTr("EU")
        awsServer: qsTr("Stockholm / eu-north-1")
    }
    ListElement {
        region: "eu-south-1"
        name: qsTr("Europe South 1")
        flag: "IT"
        continent: qsTr("EU")
        awsServer: qsTr("Milan / eu-south-1")
    }
    ListElement {
        region: "eu-south-2"
        name: qsTr("Europe South 2")
        flag: "ES"
        continent: qsTr("EU")
        awsServer: qsTr("Spain / eu-south-2")
    }
    ListElement {
        region: "eu-west-1"
        name: qsTr("Europe West 1")
        flag: "IE"
        continent: qsTr("EU")
        awsServer: qsTr("Ireland / eu-west-1")
    }
    ListElement {
        region: "eu-west-2"
        name: qsTr("Europe West 2")
        flag: "GB"
        continent: qsTr("EU")
        awsServer: qsTr("London / eu-west-2")
    }
    ListElement {
        region: "eu-west-3"
        name: qsTr("Europe West 3")
        flag: "FR"
        continent: qsTr("EU")
        awsServer: qsTr("Paris / eu-west-3")
    }
    ListElement {
        region: "sa-east-1"
        name: qsTr("South America")
        flag: "BR"
        continent: qsTr("SA")
        awsServer: "São Paulo / sa-east-1"
    }
    ListElement {
        region: "af-south-1"
        name: qsTr("Africa")
        flag: "ZA"
        continent: qsTr("AF")
        awsServer: qsTr("Cape Town / af-south-1")
    }
    ListElement {
        region: "il-central-1"
        name: qsTr("Israel")
        flag: "IL"
        continent: qsTr("AS")
        awsServer: qsTr("Tel Aviv / il-central-1")
    }
    ListElement {
        region: "me-central-1"
        name: qsTr("Middle East Central")
        flag: "AE"
        continent: qsTr("AS")
        awsServer: qsTr("UAE / me-central-1")
    }
    ListElement {
        region: "me-south-1"
        name: qsTr("Middle East South")
        flag: "BH"
        continent: qsTr("AS")
        awsServer: qsTr("Bahrain / me-south-1")
    }
    ListElement {
        region: "ap-east-1"
        name: qsTr("Asia Pacific E 1")
        flag: "HK"
        continent: qsTr("AS")
        awsServer: qsTr("Hong Kong / ap-east-1")
    }
    ListElement {
        region: "ap-east-2"
        name: qsTr("Asia Pacific E 2")
        flag: "TW"
        continent: qsTr("AS")
        awsServer: qsTr("Taipei / ap-east-2")
    }
    ListElement {
        region: "ap-northeast-1"
        name: qsTr("Asia Pacific NE 1")
        flag: "JP"
        continent: qsTr("AS")
        awsServer: qsTr("Tokyo / ap-northeast-1")
    }
    ListElement {
        region: "ap-northeast-2"
        name: qsTr("Asia Pacific NE 2")
        flag: "KR"
        continent: qsTr("AS")
        awsServer: qsTr("Seoul / ap-northeast-2")
    }
    ListElement {
        region: "ap-northeast-3"
        name: qsTr("Asia Pacific NE 3")
        flag: "JP"
        continent: qsTr("AS")
        awsServer: qsTr("Osaka / ap-northeast-3")
    }
    ListElement {
        region: "ap-south-1"
        name: qsTr("Asia Pacific S 1")
        flag: "IN"
        continent: qsTr("AS")
        awsServer: qsTr("Mumbai / ap-south-1")
    }
    ListElement {
        region: "ap-south-2"
        name: qsTr("Asia Pacific S 2")
        flag: "IN"
        continent: qsTr("AS")
        awsServer: qsTr("Hyderabad / ap-south-2")
    }
    ListElement {
        region: "ap-southeast-1"
        name: qsTr("Asia Pacific SE 1")
        flag: "SG"
        continent: qsTr("AS")
        awsServer: qsTr("Singapore / ap-southeast-1")
    }
    ListElement {
        region: "ap-southeast-2"
        name: qsTr("Asia Pacific SE 2")
        flag: "AU"
        continent: qsTr("AS")
        awsServer: qsTr("Sydney / ap-southeast-2")
    }
    ListElement {
        region: "ap-southeast-3"
        name: qsTr("Asia Pacific SE 3")
        flag: "ID"
        continent: qsTr("AS")
        awsServer: qsTr("Jakarta / ap-southeast-3")
    }
    ListElement {
        region: "ap-southeast-4"
        name: qsTr("Asia Pacific SE 4")
        flag: "AU"
        continent: qsTr("AS")
        awsServer: qsTr("Melbourne / ap-southeast-4")
    }
    ListElement {
        region: "ap-southeast-5"
        name: qsTr("Asia Pacific SE 5")
        flag: "MY"
        continent: qsTr("AS")
        awsServer: qsTr("Malaysia / ap-southeast-5")
    }
    ListElement {
        region: "ap-southeast-6"
        name: qsTr("Asia Pacific SE 6")
        flag: "NZ"
        continent: qsTr("AS")
        awsServer: qsTr("New Zealand / ap-southeast-6")
    }
    ListElement {
        region: "ap-southeast-7"
        name: qsTr("Asia Pacific SE 7")
        flag: "TH"
        continent: qsTr("AS")
        awsServer: qsTr("Thailand / ap-southeast-7")
    }
}
