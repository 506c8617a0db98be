import QtQuick
import Orvantis.Ui

// The amber notice of a shop outside Belgium: the full HR rules exist for Belgium only for now.
Rectangle {
    id: root

    objectName: "hrCountryNotice"
    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: ZvTheme.isDark ? "#33F59E0B" : "#FFFFFBEB"
    border.color: ZvTheme.isDark ? "#66F59E0B" : "#FFFDE68A"

    Row {
        id: row
        x: 14
        y: 12
        width: root.width - 28
        spacing: 10
        ZvIcon { icon: ZvIcons.solid(0xF05A); size: 16; color: "#FFD97706" }
        Text {
            width: row.width - 26
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.pixelSize: 13
            color: ZvTheme.isDark ? "#FFFDE68A" : "#FF92400E"
            text: qsTr("Le module RH complet (barèmes, commissions paritaires) est pour l'instant disponible") + " <b>"
                  + qsTr("uniquement pour la Belgique") + "</b>"
                  + qsTr(". Vous pouvez déjà créer des employés ; les règles de paie propres à votre pays arriveront prochainement.")
        }
    }
}
