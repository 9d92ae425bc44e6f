import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Compact picker of an international dialling code: the closed box shows the chosen country's
// flag and its code, the open list one row per country or territory.
ComboBox {
    id: root

    property string comboboxColor: "#111317"

    width: 102
    height: 48
    textRole: "dialCode"

    model: ListModel {
        ListElement { dialCode: "+1"; countryCode: "CA" }
        ListElement { dialCode: "+1"; countryCode: "DO" }
        ListElement { dialCode: "+1"; countryCode: "PR" }
        ListElement { dialCode: "+1"; countryCode: "US" }
        ListElement { dialCode: "+1242"; countryCode: "BS" }
        ListElement { dialCode: "+1246"; countryCode: "BB" }
        ListElement { dialCode: "+1264"; countryCode: "AI" }
        ListElement { dialCode: "+1268"; countryCode: "AG" }
        ListElement { dialCode: "+1284"; countryCode: "VG" }
        ListElement { dialCode: "+1340"; countryCode: "VI" }
        ListElement { dialCode: "+1345"; countryCode: "KY" }
        ListElement { dialCode: "+1441"; countryCode: "BM" }
        ListElement { dialCode: "+1473"; countryCode: "GD" }
        ListElement { dialCode: "+1649"; countryCode: "TC" }
        ListElement { dialCode: "+1664"; countryCode: "MS" }
        ListElement { dialCode: "+1670"; countryCode: "MP" }
        ListElement { dialCode: "+1671"; countryCode: "GU" }
        ListElement { dialCode: "+1684"; countryCode: "AS" }
        ListElement { dialCode: "+1721"; countryCode: "SX" }
        ListElement { dialCode: "+1758"; countryCode: "LC" }
        ListElement { dialCode: "+1767"; countryCode: "DM" }
        ListElement { dialCode: "+1784"; countryCode: "VC" }
        ListElement { dialCode: "+1868"; countryCode: "TT" }
        ListElement { dialCode: "+1869"; countryCode: "KN" }
        ListElement { dialCode: "+1876"; countryCode: "JM" }
        ListElement { dialCode: "+20"; countryCode: "EG" }
        ListElement { dialCode: "+211"; countryCode: "SS" }
        ListElement { dialCode: "+212"; countryCode: "EH" }
        ListElement { dialCode: "+212"; countryCode: "MA" }
        ListElement { dialCode: "+213"; countryCode: "DZ" }
        ListElement { dialCode: "+216"; countryCode: "TN" }
        ListElement { dialCode: "+218"; countryCode: "LY" }
        ListElement { dialCode: "+220"; countryCode: "GM" }
        ListElement { dialCode: "+221"; countryCode: "SN" }
        ListElement { dialCode: "+222"; countryCode: "MR" }
        ListElement { dialCode: "+223"; countryCode: "ML" }
        ListElement { dialCode: "+224"; countryCode: "GN" }
        ListElement { dialCode: "+225"; countryCode: "CI" }
        ListElement { dialCode: "+226"; countryCode: "BF" }
        ListElement { dialCode: "+227"; countryCode: "NE" }
        ListElement { dialCode: "+228"; countryCode: "TG" }
        ListElement { dialCode: "+229"; countryCode: "BJ" }
        ListElement { dialCode: "+230"; countryCode: "MU" }
        ListElement { dialCode: "+231"; countryCode: "LR" }
        ListElement { dialCode: "+232"; countryCode: "SL" }
        ListElement { dialCode: "+233"; countryCode: "GH" }
        ListElement { dialCode: "+234"; countryCode: "NG" }
        ListElement { dialCode: "+235"; countryCode: "TD" }
        ListElement { dialCode: "+236"; countryCode: "CF" }
        ListElement { dialCode: "+237"; countryCode: "CM" }
        ListElement { dialCode: "+238"; countryCode: "CV" }
        ListElement { dialCode: "+239"; countryCode: "ST" }
        ListElement { dialCode: "+240"; countryCode: "GQ" }
        ListElement { dialCode: "+241"; countryCode: "GA" }
        ListElement { dialCode: "+242"; countryCode: "CG" }
        ListElement { dialCode: "+243"; countryCode: "CD" }
        ListElement { dialCode: "+244"; countryCode: "AO" }
        ListElement { dialCode: "+245"; countryCode: "GW" }
        ListElement { dialCode: "+246"; countryCode: "IO" }
        ListElement { dialCode: "+248"; countryCode: "SC" }
        ListElement { dialCode: "+249"; countryCode: "SD" }
        ListElement { dialCode: "+250"; countryCode: "RW" }
        ListElement { dialCode: "+251"; countryCode: "ET" }
        ListElement { dialCode: "+252"; countryCode: "SO" }
        ListElement { dialCode: "+253"; countryCode: "DJ" }
        ListElement { dialCode: "+254"; countryCode: "KE" }
        ListElement { dialCode: "+255"; countryCode: "TZ" }
        ListElement { dialCode: "+256"; countryCode: "UG" }
        ListElement { dialCode: "+257"; countryCode: "BI" }
        ListElement { dialCode: "+258"; countryCode: "MZ" }
        ListElement { dialCode: "+260"; countryCode: "ZM" }
        ListElement { dialCode: "+261"; countryCode: "MG" }
        ListElement { dialCode: "+262"; countryCode: "RE" }
        ListElement { dialCode: "+262"; countryCode: "YT" }
        ListElement { dialCode: "+263"; countryCode: "ZW" }
        ListElement { dialCode: "+264"; countryCode: "NA" }
        ListElement { dialCode: "+265"; countryCode: "MW" }
        ListElement { dialCode: "+266"; countryCode: "LS" }
        ListElement { dialCode: "+267"; countryCode: "BW" }
        ListElement { dialCode: "+268"; countryCode: "SZ" }
        ListElement { dialCode: "+269"; countryCode: "KM" }
        ListElement { dialCode: "+27"; countryCode: "ZA" }
        ListElement { dialCode: "+290"; countryCode: "SH" }
        ListElement { dialCode: "+291"; countryCode: "ER" }
        ListElement { dialCode: "+297"; countryCode: "AW" }
        ListElement { dialCode: "+298"; countryCode: "FO" }
        ListElement { dialCode: "+299"; countryCode: "GL" }
        ListElement { dialCode: "+30"; countryCode: "GR" }
        ListElement { dialCode: "+31"; countryCode: "NL" }
        ListElement { dialCode: "+32"; countryCode: "BE" }
        ListElement { dialCode: "+33"; countryCode: "FR" }
        ListElement { dialCode: "+34"; countryCode: "ES" }
        ListElement { dialCode: "+350"; countryCode: "GI" }
        ListElement { dialCode: "+351"; countryCode: "PT" }
        ListElement { dialCode: "+352"; countryCode: "LU" }
        ListElement { dialCode: "+353"; countryCode: "IE" }
        ListElement { dialCode: "+354"; countryCode: "IS" }
        ListElement { dialCode: "+355"; countryCode: "AL" }
        ListElement { dialCode: "+356"; countryCode: "MT" }
        ListElement { dialCode: "+357"; countryCode: "CY" }
        ListElement { dialCode: "+358"; countryCode: "AX" }
        ListElement { dialCode: "+358"; countryCode: "FI" }
        ListElement { dialCode: "+359"; countryCode: "BG" }
        ListElement { dialCode: "+36"; countryCode: "HU" }
        ListElement { dialCode: "+370"; countryCode: "LT" }
        ListElement { dialCode: "+371"; countryCode: "LV" }
        ListElement { dialCode: "+372"; countryCode: "EE" }
        ListElement { dialCode: "+373"; countryCode: "MD" }
        ListElement { dialCode: "+374"; countryCode: "AM" }
        ListElement { dialCode: "+375"; countryCode: "BY" }
        ListElement { dialCode: "+376"; countryCode: "AD" }
        ListElement { dialCode: "+377"; countryCode: "MC" }
        ListElement { dialCode: "+378"; countryCode: "SM" }
        ListElement { dialCode: "+380"; countryCode: "UA" }
        ListElement { dialCode: "+381"; countryCode: "RS" }
        ListElement { dialCode: "+382"; countryCode: "ME" }
        ListElement { dialCode: "+383"; countryCode: "XK" }
        ListElement { dialCode: "+385"; countryCode: "HR" }
        ListElement { dialCode: "+386"; countryCode: "SI" }
        ListElement { dialCode: "+387"; countryCode: "BA" }
        ListElement { dialCode: "+389"; countryCode: "MK" }
        ListElement { dialCode: "+39"; countryCode: "IT" }
        ListElement { dialCode: "+39"; countryCode: "VA" }
        ListElement { dialCode: "+40"; countryCode: "RO" }
        ListElement { dialCode: "+41"; countryCode: "CH" }
        ListElement { dialCode: "+420"; countryCode: "CZ" }
        ListElement { dialCode: "+421"; countryCode: "SK" }
        ListElement { dialCode: "+423"; countryCode: "LI" }
        ListElement { dialCode: "+43"; countryCode: "AT" }
        ListElement { dialCode: "+44"; countryCode: "GB" }
        ListElement { dialCode: "+44"; countryCode: "GG" }
        ListElement { dialCode: "+44"; countryCode: "IM" }
        ListElement { dialCode: "+44"; countryCode: "JE" }
        ListElement { dialCode: "+45"; countryCode: "DK" }
        ListElement { dialCode: "+46"; countryCode: "SE" }
        ListElement { dialCode: "+47"; countryCode: "NO" }
        ListElement { dialCode: "+47"; countryCode: "SJ" }
        ListElement { dialCode: "+48"; countryCode: "PL" }
        ListElement { dialCode: "+49"; countryCode: "DE" }
        ListElement { dialCode: "+500"; countryCode: "FK" }
        ListElement { dialCode: "+501"; countryCode: "BZ" }
        ListElement { dialCode: "+502"; countryCode: "GT" }
        ListElement { dialCode: "+503"; countryCode: "SV" }
        ListElement { dialCode: "+504"; countryCode: "HN" }
        ListElement { dialCode: "+505"; countryCode: "NI" }
        ListElement { dialCode: "+506"; countryCode: "CR" }
        ListElement { dialCode: "+507"; countryCode: "PA" }
        ListElement { dialCode: "+508"; countryCode: "PM" }
        ListElement { dialCode: "+509"; countryCode: "HT" }
        ListElement { dialCode: "+51"; countryCode: "PE" }
        ListElement { dialCode: "+52"; countryCode: "MX" }
        ListElement { dialCode: "+53"; countryCode: "CU" }
        ListElement { dialCode: "+54"; countryCode: "AR" }
        ListElement { dialCode: "+55"; countryCode: "BR" }
        ListElement { dialCode: "+56"; countryCode: "CL" }
        ListElement { dialCode: "+57"; countryCode: "CO" }
        ListElement { dialCode: "+58"; countryCode: "VE" }
        ListElement { dialCode: "+590"; countryCode: "BL" }
        ListElement { dialCode: "+590"; countryCode: "GP" }
        ListElement { dialCode: "+590"; countryCode: "MF" }
        ListElement { dialCode: "+591"; countryCode: "BO" }
        ListElement { dialCode: "+592"; countryCode: "GY" }
        ListElement { dialCode: "+593"; countryCode: "EC" }
        ListElement { dialCode: "+594"; countryCode: "GF" }
        ListElement { dialCode: "+595"; countryCode: "PY" }
        ListElement { dialCode: "+596"; countryCode: "MQ" }
        ListElement { dialCode: "+597"; countryCode: "SR" }
        ListElement { dialCode: "+598"; countryCode: "UY" }
        ListElement { dialCode: "+599"; countryCode: "BQ" }
        ListElement { dialCode: "+599"; countryCode: "CW" }
        ListElement { dialCode: "+60"; countryCode: "MY" }
        ListElement { dialCode: "+61"; countryCode: "AU" }
        ListElement { dialCode: "+61"; countryCode: "CC" }
        ListElement { dialCode: "+61"; countryCode: "CX" }
        ListElement { dialCode: "+62"; countryCode: "ID" }
        ListElement { dialCode: "+63"; countryCode: "PH" }
        ListElement { dialCode: "+64"; countryCode: "NZ" }
        ListElement { dialCode: "+65"; countryCode: "SG" }
        ListElement { dialCode: "+66"; countryCode: "TH" }
        ListElement { dialCode: "+670"; countryCode: "TL" }
        ListElement { dialCode: "+672"; countryCode: "NF" }
        ListElement { dialCode: "+673"; countryCode: "BN" }
        ListElement { dialCode: "+674"; countryCode: "NR" }
        ListElement { dialCode: "+675"; countryCode: "PG" }
        ListElement { dialCode: "+676"; countryCode: "TO" }
        ListElement { dialCode: "+677"; countryCode: "SB" }
        ListElement { dialCode: "+678"; countryCode: "VU" }
        ListElement { dialCode: "+679"; countryCode: "FJ" }
        ListElement { dialCode: "+680"; countryCode: "PW" }
        ListElement { dialCode: "+681"; countryCode: "WF" }
        ListElement { dialCode: "+682"; countryCode: "CK" }
        ListElement { dialCode: "+683"; countryCode: "NU" }
        ListElement { dialCode: "+685"; countryCode: "WS" }
        ListElement { dialCode: "+686"; countryCode: "KI" }
        ListElement { dialCode: "+687"; countryCode: "NC" }
        ListElement { dialCode: "+688"; countryCode: "TV" }
        ListElement { dialCode: "+689"; countryCode: "PF" }
        ListElement { dialCode: "+690"; countryCode: "TK" }
        ListElement { dialCode: "+691"; countryCode: "FM" }
        ListElement { dialCode: "+692"; countryCode: "MH" }
        ListElement { dialCode: "+7"; countryCode: "KZ" }
        ListElement { dialCode: "+7"; countryCode: "RU" }
        ListElement { dialCode: "+81"; countryCode: "JP" }
        ListElement { dialCode: "+82"; countryCode: "KR" }
        ListElement { dialCode: "+84"; countryCode: "VN" }
        ListElement { dialCode: "+850"; countryCode: "KP" }
        ListElement { dialCode: "+852"; countryCode: "HK" }
        ListElement { dialCode: "+853"; countryCode: "MO" }
        ListElement { dialCode: "+855"; countryCode: "KH" }
        ListElement { dialCode: "+856"; countryCode: "LA" }
        ListElement { dialCode: "+86"; countryCode: "CN" }
        ListElement { dialCode: "+880"; countryCode: "BD" }
        ListElement { dialCode: "+886"; countryCode: "TW" }
        ListElement { dialCode: "+90"; countryCode: "TR" }
        ListElement { dialCode: "+91"; countryCode: "IN" }
        ListElement { dialCode: "+92"; countryCode: "PK" }
        ListElement { dialCode: "+93"; countryCode: "AF" }
        ListElement { dialCode: "+94"; countryCode: "LK" }
        ListElement { dialCode: "+95"; countryCode: "MM" }
        ListElement { dialCode: "+960"; countryCode: "MV" }
        ListElement { dialCode: "+961"; countryCode: "LB" }
        ListElement { dialCode: "+962"; countryCode: "JO" }
        ListElement { dialCode: "+963"; countryCode: "SY" }
        ListElement { dialCode: "+964"; countryCode: "IQ" }
        ListElement { dialCode: "+965"; countryCode: "KW" }
        ListElement { dialCode: "+966"; countryCode: "SA" }
        ListElement { dialCode: "+967"; countryCode: "YE" }
        ListElement { dialCode: "+968"; countryCode: "OM" }
        ListElement { dialCode: "+970"; countryCode: "PS" }
        ListElement { dialCode: "+971"; countryCode: "AE" }
        ListElement { dialCode: "+972"; countryCode: "IL" }
        ListElement { dialCode: "+973"; countryCode: "BH" }
        ListElement { dialCode: "+974"; countryCode: "QA" }
        ListElement { dialCode: "+975"; countryCode: "BT" }
        ListElement { dialCode: "+976"; countryCode: "MN" }
        ListElement { dialCode: "+977"; countryCode: "NP" }
        ListElement { dialCode: "+98"; countryCode: "IR" }
        ListElement { dialCode: "+992"; countryCode: "TJ" }
        ListElement { dialCode: "+993"; countryCode: "TM" }
        ListElement { dialCode: "+994"; countryCode: "AZ" }
        ListElement { dialCode: "+995"; countryCode: "GE" }
        ListElement { dialCode: "+996"; countryCode: "KG" }
        ListElement { dialCode: "+998"; countryCode: "UZ" }
    }

    background: Rectangle {
        radius: 5
        implicitWidth: 102
        implicitHeight: root.height
        color: root.down ? Qt.darker(root.comboboxColor, 1.2) : root.comboboxColor
        layer.enabled: root.hovered || root.down
    }

    contentItem: RowLayout {
        spacing: 0
        anchors.centerIn: root

        Image {
            id: languageIconSelected

            objectName: "selectedFlag"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.leftMargin: 2
            source: root.currentIndex < 0 ? ""
                    : "qrc:/qt/qml/velquor/content/assets/images/flags/"
                      + root.model.get(root.currentIndex).countryCode + ".png"
        }

        Text {
            objectName: "displayText"
            text: root.displayText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.bold: true
            Layout.rightMargin: 10
        }
    }

    indicator: Text {
        text: "\uf078"
        color: "#E0E1E2"
        font.family: main.fontAwesome
        font.pixelSize: 16 * resizeAspectRatio
        anchors.right: root.right
        anchors.rightMargin: 15
        anchors.verticalCenter: root.verticalCenter
    }

    delegate: Rectangle {
        id: row

        required property int index
        required property string dialCode
        required property string countryCode

        width: ListView.view ? ListView.view.width : root.width
        height: 48 * resizeAspectRatio
        color: mouseArea.containsMouse ? "#242933" : "#191D24"

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.currentIndex = row.index;
                root.popup.close();
            }
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            Image {
                id: languageIcon

                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.leftMargin: 14
                Layout.alignment: Qt.AlignVCenter
                source: "qrc:/qt/qml/velquor/content/assets/images/flags/" + row.countryCode + ".png"
            }

            Text {
                text: row.dialCode
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.bold: true
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }

    popup: Popup {
        y: root.height
        width: 102
        height: 240
        padding: 0

        background: Rectangle {
            radius: 5
            color: "#111317"
            layer.enabled: root.hovered || root.down
        }

        contentItem: ListView {
            id: listView

            height: 240
            clip: true
            model: root.popup.visible ? root.delegateModel : null

            ScrollBar.vertical: CustomScrollBar {
                policy: ScrollBar.AlwaysOn
            }
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
