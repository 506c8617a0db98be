import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// A payment-card-like tile for a bank account, the cash box or (highlighted) the total treasury:
// logo, bank name and account label, the balance counting up (light red below 0), an optional
// share bar, a count badge and a link line, on the bank's colour with a sheen and a slowly
// drifting light. Lifts and deepens its shadow while hovered; a tap emits tapped().
ZvHover {
    id: root

    property color color: "#FF4F46E5"
    property string bankName
    property string accountLabel
    property real balance: 0
    // A number (per cent of the treasury) draws the share bar; undefined draws none.
    property var share
    property int count: 0
    property string logoUrl
    property var fallbackIcon: ZvIcons.solid(0xf19c)
    property string footerText
    property bool highlighted: false
    property real driftPhase: 0
    property var balanceFormatter: ZvStatNumbers.twoDecimals

    readonly property color accent: ZvBankCardStyle.accent(highlighted, color)
    readonly property bool hasShare: typeof share === "number" && isFinite(share)
    readonly property real lift: hovered ? -2 : 0

    active: true
    implicitWidth: 240
    implicitHeight: content.implicitHeight + 14 + 12
    Accessible.role: Accessible.Button
    Accessible.name: bankName

    ZvDriftClock {
        id: drift
        phase: root.driftPhase
        running: root.visible
    }

    Item {
        id: body
        objectName: "bankCardBody"
        width: root.width
        height: root.height
        y: root.lift
        Behavior on y { NumberAnimation { duration: 180; easing.type: Easing.InOutQuad } }

        ZvBoxShadow {
            objectName: "bankCardShadow"
            anchors.fill: card
            anchors.margins: -extent
            radius: 16
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, root.hovered ? 0.70 : 0.55)
            offsetY: root.hovered ? 16 : 10
            blur: root.hovered ? 32 : 24
            spread: -10
            Behavior on offsetY { NumberAnimation { duration: 180 } }
            Behavior on blur { NumberAnimation { duration: 180 } }
        }

        Item {
            id: card
            anchors.fill: parent
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: card.width
                    height: card.height
                    radius: 16
                }
            }

            Rectangle {
                objectName: "bankCardFill"
                visible: !root.highlighted
                anchors.fill: parent
                radius: 16
                color: root.color
            }
            ZvGradientBox {
                objectName: "bankCardHighlight"
                visible: root.highlighted
                anchors.fill: parent
                radius: 16
                gradient: ZvGradients.linear(["#FF4F46E5", "#FF7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
            }
            ZvGradientBox {
                objectName: "bankCardShade"
                visible: !root.highlighted
                anchors.fill: parent
                radius: 16
                gradient: ZvGradients.linear(["#0F0D1220", "#570D1220"], [], Qt.point(-0.17, -1), Qt.point(0.17, 1))
            }
            RadialGradient {
                objectName: "bankCardSheen"
                anchors.fill: parent
                horizontalOffset: width / 2
                verticalOffset: -height / 2
                horizontalRadius: 1.3 * Math.max(width, height) / 2
                verticalRadius: horizontalRadius
                gradient: Gradient {
                    GradientStop { position: 0; color: "#38FFFFFF" }
                    GradientStop { position: 0.52; color: "#00FFFFFF" }
                }
            }
            RadialGradient {
                objectName: "bankCardDrift"
                width: 140
                height: 140
                x: root.width + 36 - 140 - 42 * drift.eased
                y: -48 + 26 * drift.eased
                scale: 1 + 0.25 * drift.eased
                opacity: 0.75 + 0.25 * drift.eased
                horizontalRadius: 70
                verticalRadius: 70
                gradient: Gradient {
                    GradientStop { position: 0; color: "#4DFFFFFF" }
                    GradientStop { position: 0.45; color: "#2EFFFFFF" }
                    GradientStop { position: 1; color: "#00FFFFFF" }
                }
            }
        }

        Rectangle {
            objectName: "bankCardFrame"
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: "#38FFFFFF"
        }

        Column {
            id: content
            x: 14
            y: 14
            width: Math.max(0, root.width - 28)

            Row {
                width: parent.width
                spacing: 10
                ZvBankLogo {
                    objectName: "bankCardLogo"
                    anchors.verticalCenter: parent.verticalCenter
                    logoUrl: root.logoUrl
                    fallbackIcon: root.fallbackIcon
                    size: 34
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 44 - (root.count > 0 ? 28 : 0)
                    ZvLabel {
                        objectName: "bankCardName"
                        width: parent.width
                        text: root.bankName
                        textStyle: ZvText.sans("white", 12, 700, 1.3)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    ZvLabel {
                        objectName: "bankCardAccount"
                        width: parent.width
                        text: root.accountLabel
                        textStyle: ZvText.sans("#C7FFFFFF", 10.5, -1, 1.3)
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                }
            }
            Item { width: 1; height: 10 }
            ZvCountUp {
                id: balanceText
                objectName: "bankCardBalance"
                width: Math.min(implicitWidth, parent.width)
                value: root.balance
                format: root.balanceFormatter
                duration: 900
                textStyle: ZvText.sans(ZvBankCardStyle.balanceColor(root.balance), root.highlighted ? 22 : 20, 900, 1.2, -0.2)
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.effect: DropShadow {
                    color: "#400D1220"
                    verticalOffset: 1
                    radius: 2
                    samples: 5
                }
            }
            Column {
                visible: root.hasShare
                width: parent.width
                Item { width: 1; height: 10 }
                ZvAnimatedValue {
                    id: shareValue
                    objectName: "bankCardShare"
                    width: parent.width
                    height: 5
                    target: root.hasShare ? ZvBankCardStyle.clampShare(root.share) : 0
                    duration: 900
                    Rectangle {
                        objectName: "bankCardShareTrack"
                        width: shareValue.width
                        height: 5
                        radius: 2.5
                        color: "#38FFFFFF"
                        Rectangle {
                            objectName: "bankCardShareFill"
                            width: parent.width * shareValue.value / 100
                            height: 5
                            radius: 2.5
                            color: "white"
                            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                            layer.effect: Glow {
                                color: "#73FFFFFF"
                                radius: 6
                                samples: 13
                            }
                        }
                    }
                }
                Item { width: 1; height: 4 }
                ZvLabel {
                    objectName: "bankCardShareText"
                    width: parent.width
                    text: ZvTr.fill(qsTr("{round} % de la trésorerie"), { round: ZvBankCardStyle.roundShare(shareValue.value) })
                    textStyle: ZvText.sans("#D9FFFFFF", 10, 600, 1.3)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
            }
            Item { visible: root.footerText.length > 0; width: 1; height: 25 }
        }

        Row {
            objectName: "bankCardLink"
            visible: root.footerText.length > 0
            x: 14
            y: root.height - 12 - height
            spacing: 4
            opacity: root.hovered ? 1 : 0.85
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.footerText
                textStyle: ZvText.sans("white", 11, 600, 1.3)
            }
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.solid(0xf061)
                size: 10
                color: "white"
            }
        }

        Item {
            objectName: "bankCardCount"
            visible: root.count > 0
            x: root.width - 10 - width
            y: 10
            width: Math.max(18, countText.implicitWidth + 10)
            height: 18
            ZvBoxShadow {
                anchors.fill: countPill
                anchors.margins: -extent
                radius: 9
                color: "#400D1220"
                offsetY: 2
                blur: 6
            }
            Rectangle {
                id: countPill
                anchors.fill: parent
                radius: 9
                color: "white"
            }
            ZvLabel {
                id: countText
                objectName: "bankCardCountText"
                anchors.centerIn: parent
                text: String(root.count)
                textStyle: ZvText.sans(root.accent, 10, 800, 1.0)
            }
        }
    }
}
