import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.SocialContributions

// The yearly recap inside its modal: the year select, then a spinner, the error in red, the three totals and one
// card per contribution, or "Aucune cotisation sociale".
Column {
    id: root

    readonly property alias recapState: recap

    objectName: "scRecap"
    width: parent ? parent.width : 600
    spacing: 14

    SocialContributionRecapState {
        id: recap
        context: AppServices.pageContext
    }

    ZvSelect {
        objectName: "scRecapYear"
        anchors.right: parent.right
        width: 120
        compact: true
        items: {
            const out = [];
            for (let i = 0; i < recap.years.length; ++i)
                out.push({ value: recap.years[i], label: String(recap.years[i]) });
            return out;
        }
        value: recap.year
        onChanged: (value) => { if (value !== null && value !== undefined) recap.chooseYear(Number(value)); }
    }

    Item {
        visible: recap.loading
        width: parent.width
        height: 88
        ZvSpinner { anchors.centerIn: parent; size: 24; color: "#0D9488" }
    }
    ZvLabel {
        objectName: "scRecapError"
        visible: !recap.loading && recap.hasError
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: recap.error
        textStyle: ZvText.sm("#EF4444")
    }
    ZvLabel {
        objectName: "scRecapEmpty"
        visible: !recap.loading && !recap.hasError && !recap.hasRecap
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Aucune cotisation sociale")
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }

    Column {
        visible: !recap.loading && !recap.hasError && recap.hasRecap
        width: parent.width
        spacing: 16

        Row {
            id: boxes
            width: parent.width
            spacing: 12
            readonly property real boxWidth: (width - 24) / 3
            Repeater {
                model: [
                    { label: qsTr("Total cotisations"), amount: recap.recap.totalAmount, colour: "#0D9488", background: "#F0FDFA" },
                    { label: qsTr("Total payé"), amount: recap.recap.totalPaid, colour: "#059669", background: "#ECFDF5" },
                    { label: qsTr("Reste à payer"), amount: recap.recap.totalRemaining, colour: "#D97706", background: "#FFFBEB" }
                ]
                Rectangle {
                    required property var modelData
                    width: boxes.boxWidth
                    height: 76
                    radius: 12
                    color: ZvTheme.isDark ? Qt.rgba(Qt.color(modelData.colour).r, Qt.color(modelData.colour).g, Qt.color(modelData.colour).b, 0.14) : modelData.background
                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 16
                        spacing: 4
                        ZvLabel {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData.label.toUpperCase()
                            textStyle: ZvText.xs(modelData.colour)
                            font.weight: Font.Medium
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                        }
                        ZvLabel {
                            objectName: "scRecapTotal"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: Ops.money(modelData.amount)
                            textStyle: ZvText.lg(modelData.colour)
                            font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 10
                        }
                    }
                }
            }
        }

        Repeater {
            model: recap.lines
            ZvCard {
                required property var modelData
                // Unparented as the recap goes.
                width: parent ? parent.width : 0
                Column {
                    width: parent.width
                    spacing: 8
                    Item {
                        width: parent.width
                        height: nameLabel.implicitHeight
                        ZvLabel {
                            id: nameLabel
                            width: parent.width - reference.implicitWidth - 8
                            text: modelData.name
                            textFormat: Text.PlainText
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        ZvLabel {
                            id: reference
                            anchors.right: parent.right
                            text: modelData.reference
                            textFormat: Text.PlainText
                            font.family: ZvText.mono().family
                            font.pixelSize: 11
                            color: ZvTheme.isDark ? "#14B8A6" : "#0D9488"
                        }
                    }
                    ZvScheduleProgress { width: parent.width; percent: modelData.progress; color: "#14B8A6"; barHeight: 6 }
                    Item {
                        width: parent.width
                        height: paidLine.implicitHeight
                        ZvLabel { id: paidLine; text: modelData.paidLine; textStyle: ZvText.xs(ZvTheme.textMuted) }
                        ZvLabel { anchors.right: parent.right; text: modelData.typeLabel; textFormat: Text.PlainText; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                }
            }
        }
    }
}
