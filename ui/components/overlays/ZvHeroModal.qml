import QtQuick
import Orvantis.Ui

// Presents one feature and invites the user to act on it: a gradient header with a large icon,
// the title and subtitle, the list of benefits, a primary and a secondary button and a link to
// postpone. show() opens it as a medium modal (a bottom sheet on narrow windows); panel, header
// and body give its parts for use inside another overlay. The buttons raise primaryAction(),
// secondaryAction() and postponeAction(); unless ownResults is set, the primary button then closes
// it with true and the postpone link with false. The secondary button is disabled unless
// secondaryEnabled is set.
Item {
    id: hero

    property var headerIcon: null
    property string title: ""
    property string subtitle: ""
    property list<ZvHeroFeature> features
    property string primaryLabel: ""
    property var primaryIcon: null
    property string secondaryLabel: ""
    property var secondaryIcon: null
    property bool secondaryEnabled: false
    property string postponeLabel: ""
    // The caller decides the result of the primary and postpone buttons.
    property bool ownResults: false
    property var headerGradient: ZvGradients.linear(["#6366F1", "#7C3AED"], [], Qt.point(-1, -1), Qt.point(1, 1))
    property int size: ZvModalSize.Md
    // The modal belongs to the application rather than to the page shown: it stays when the page goes.
    property bool outlivesPage: false

    signal primaryAction()
    signal secondaryAction()
    signal postponeAction()

    readonly property Component header: headerComponent
    readonly property Component body: bodyComponent
    readonly property Component panel: panelComponent

    function show() {
        return ZvOverlays.modal(bodyComponent, {
            "header": headerComponent,
            "size": size,
            "dismissible": true,
            "padding": 0,
            "outlivesPage": outlivesPage
        });
    }

    Component {
        id: headerComponent
        Item {
            id: headerItem
            readonly property real topInset: ZvBreakpoint.of(Window.width) === ZvBreakpoint.Mobile ? 28 : 40
            objectName: "heroHeader"
            implicitHeight: topInset + headerColumn.height + 28
            clip: true

            // Rounded like the panel at the top; the bottom corners fall outside the clip.
            ZvGradientBox {
                width: parent.width
                height: parent.height + 24
                radius: 24
                gradient: hero.headerGradient
            }
            Column {
                id: headerColumn
                x: 24
                y: headerItem.topInset
                width: parent.width - 48
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 64
                    height: 64
                    radius: 32
                    color: "#33FFFFFF"
                    ZvIcon {
                        anchors.centerIn: parent
                        icon: hero.headerIcon
                        size: 26
                        color: "#FFFFFF"
                    }
                }
                Item {
                    width: 1
                    height: 18
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr(hero.title)
                    textStyle: ZvText.xl("#FFFFFF")
                    wrapMode: Text.Wrap
                }
                Item {
                    width: 1
                    height: 8
                }
                ZvLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: hero.subtitle.length > 0 ? qsTr(hero.subtitle) : ""
                    textStyle: ZvText.sm("#E6FFFFFF")
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Component {
        id: bodyComponent
        Item {
            objectName: "heroBody"
            implicitHeight: bodyColumn.height + 40

            Column {
                id: bodyColumn
                x: 24
                y: 20
                width: parent.width - 48

                Repeater {
                    model: hero.features
                    delegate: Item {
                        id: featureRow
                        required property ZvHeroFeature modelData
                        width: bodyColumn.width
                        height: Math.max(40, featureTexts.height) + 14
                        ZvIconBox {
                            size: 40
                            iconSize: 15
                            circle: true
                            icon: featureRow.modelData.icon
                            iconColor: featureRow.modelData.color
                            backgroundColor: Qt.rgba(featureRow.modelData.color.r, featureRow.modelData.color.g, featureRow.modelData.color.b,
                                                (ZvTheme.isDark ? 51 : 26) / 255)
                        }
                        Column {
                            id: featureTexts
                            x: 40 + 12
                            width: parent.width - x
                            spacing: 2
                            ZvLabel {
                                width: parent.width
                                text: qsTr(featureRow.modelData.title)
                                textStyle: ZvText.sans(ZvTheme.textPrimary, 14, 700, 20 / 14)
                                wrapMode: Text.Wrap
                            }
                            ZvLabel {
                                width: parent.width
                                text: qsTr(featureRow.modelData.text)
                                textStyle: ZvText.sans(ZvTheme.textMuted, 12, 400, 16 / 12)
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
                Item {
                    width: 1
                    height: 6
                }
                ZvButton {
                    objectName: "heroPrimary"
                    width: parent.width
                    variant: ZvButtonVariant.Gradient
                    size: ZvButtonSize.Lg
                    fullWidth: true
                    icon: hero.primaryIcon
                    label: hero.primaryLabel
                    onClicked: {
                        hero.primaryAction();
                        if (!hero.ownResults)
                            ZvOverlay.close(true);
                    }
                }
                Item {
                    width: 1
                    height: 10
                }
                ZvButton {
                    objectName: "heroSecondary"
                    width: parent.width
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Lg
                    fullWidth: true
                    icon: hero.secondaryIcon
                    label: hero.secondaryLabel
                    enabled: hero.secondaryEnabled
                    onClicked: hero.secondaryAction()
                }
                Item {
                    width: 1
                    height: 14
                }
                ZvButton {
                    objectName: "heroPostpone"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variant: ZvButtonVariant.Link
                    size: ZvButtonSize.Sm
                    color: ZvTheme.textMuted
                    label: hero.postponeLabel
                    onClicked: {
                        hero.postponeAction();
                        if (!hero.ownResults)
                            ZvOverlay.close(false);
                    }
                }
            }
        }
    }

    Component {
        id: panelComponent
        ZvModalPanel {
            windowWidth: Window.width
            windowHeight: Window.height
            header: headerComponent
            body: bodyComponent
            size: hero.size
            showClose: true
            paddingLeft: 0
            paddingTop: 0
            paddingRight: 0
            paddingBottom: 0
            scrollable: true
            maxHeightFactor: 0.85
            radius: 24
        }
    }
}
