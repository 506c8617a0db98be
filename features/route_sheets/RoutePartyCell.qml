import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets

// The customer or supplier of a trip or a linked document: its logo or initials on the type colour, its name with a
// "Client" / "Fournisseur" tag and, when known, its address with the country's flag.
Item {
    id: root

    property var party: null
    property bool hasParty: false
    property bool customer: true
    property bool compact: false
    readonly property color typeColor: customer ? "#3B82F6" : "#10B981"
    readonly property string shownName: hasParty && party ? party.name : (customer ? qsTr("Client") : qsTr("Fournisseur"))
    readonly property string initials: hasParty && party && party.initials.length > 0 ? party.initials : shownName.trim().substring(0, 2).toUpperCase()
    readonly property string logo: hasParty && party ? (Ops.absUrl(party.logoUrl) || "") : ""

    implicitWidth: 240
    implicitHeight: Math.max(square.height, details.implicitHeight)

    Rectangle {
        id: square
        width: root.compact ? 32 : 36
        height: width
        radius: 8
        color: logoImage.status === Image.Ready ? ZvTheme.surface : root.typeColor
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        Text {
            anchors.centerIn: parent
            visible: logoImage.status !== Image.Ready
            text: root.initials
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 11
            font.weight: Font.Bold
        }
        Image {
            id: logoImage
            anchors.fill: parent
            visible: status === Image.Ready
            source: root.logo
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 72
            sourceSize.height: 72
            asynchronous: true
        }
    }

    Column {
        id: details
        x: square.width + 10
        width: Math.max(0, root.width - x)
        spacing: 3
        anchors.verticalCenter: parent.verticalCenter
        Row {
            width: parent.width
            spacing: 6
            Text {
                objectName: "routePartyName"
                width: Math.max(0, Math.min(implicitWidth, parent.width - tag.width - 6))
                text: root.shownName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: ZvTheme.textPrimary
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: tag
                width: tagText.implicitWidth + 10
                height: 16
                radius: 8
                color: ZvTheme.isDark ? Qt.rgba(root.typeColor.r, root.typeColor.g, root.typeColor.b, 0.18) : Qt.lighter(root.typeColor, 1.75)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: tagText
                    anchors.centerIn: parent
                    text: root.customer ? qsTr("Client") : qsTr("Fournisseur")
                    color: ZvTheme.isDark ? Qt.lighter(root.typeColor, 1.4) : Qt.darker(root.typeColor, 1.5)
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                }
            }
        }
        Row {
            visible: root.hasParty && root.party && root.party.hasAddress
            width: parent.width
            spacing: 4
            ZvIcon { icon: ZvIcons.solid(0xF3C5); size: 10; color: ZvTheme.textMuted; anchors.verticalCenter: parent.verticalCenter }
            Text {
                width: Math.max(0, Math.min(implicitWidth, parent.width - 34))
                text: root.party ? root.party.addressFormatted : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: ZvTheme.textMuted
                font.pixelSize: 11
            }
            ZvCountryFlag {
                visible: !!root.party && root.party.countryCode.length > 0
                code: root.party ? root.party.countryCode.toLowerCase() : ""
                flagHeight: 12
                anchors.verticalCenter: parent.verticalCenter
                ZvTooltip { text: root.party ? (root.party.countryName.length > 0 ? root.party.countryName : root.party.countryCode.toUpperCase()) : "" }
            }
        }
    }
}
