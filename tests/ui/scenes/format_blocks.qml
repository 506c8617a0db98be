import QtQuick
import Orvantis.Ui

// The page building blocks inside a page frame: the treasury pill and a white pill button on an
// indigo banner, the source chips of the transactions list, a load failure with its retry
// button, revealed rows and formatted values.
Rectangle {
    id: scene

    readonly property var now: new Date()
    readonly property var samples: [
        ["Ops.money(1234.5)", Ops.money(1234.5)],
        ["Ops.money(-89.9)", Ops.money(-89.9)],
        ["Ops.money(null)", Ops.money(null)],
        ["Ops.number(1234567.891)", Ops.number(1234567.891)],
        ["Ops.integer(-2.5)", Ops.integer(-2.5)],
        ["Ops.dateSlash", Ops.dateSlash(new Date(2024, 2, 5, 9, 7))],
        ["Ops.dateDash", Ops.dateDash(new Date(2024, 2, 5, 9, 7))],
        ["Ops.apiDate", Ops.apiDate(new Date(2024, 2, 5, 9, 7))],
        ["Ops.longDate", Ops.longDate(new Date(2024, 2, 5, 9, 7))],
        ["Ops.relative (3 h)", Ops.relative(new Date(now.getTime() - 3 * 3600 * 1000))],
        ["Ops.relative (800 j)", Ops.relative(new Date(now.getTime() - 800 * 86400 * 1000))],
        ["Ops.shortAgo (10 j)", Ops.shortAgo(new Date(now.getTime() - 10 * 86400 * 1000))]
    ]

    implicitHeight: page.box.height
    color: ZvTheme.pageBg
    // Columns lay out when the scene is polished, after the screenshot tool read the first
    // implicit height: follow the final one.
    onImplicitHeightChanged: {
        height = implicitHeight
        if (Window.window)
            Window.window.height = Math.ceil(implicitHeight)
    }

    OpsPage {
        id: page
        anchors.fill: parent
        scrollable: false

        Column {
            width: parent.width
            spacing: 20

            ZvLabel { text: "Blocs de page"; textStyle: ZvText.pageTitle(ZvTheme.textPrimary) }

            Rectangle {
                width: parent.width
                height: banner.implicitHeight + 40
                radius: ZvRadius.rXl
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FF4338CA" }
                    GradientStop { position: 1; color: "#FF7C3AED" }
                }
                Flow {
                    id: banner
                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 16
                    OpsGradientStatPill {
                        label: "Trésorerie"
                        value: 48250.75
                        format: (v) => Ops.money(v)
                        onTapped: {}
                    }
                    OpsWhitePillButton {
                        label: "Voir les transactions"
                        onTapped: {}
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 16
                Repeater {
                    model: [
                        { icon: ZvIcons.solid(0xf19c), bg: "#FFDBEAFE", fg: "#FF1D4ED8", tip: "Sync bancaire" },
                        { icon: ZvIcons.regular(0xf09d), bg: "#FFE0E7FF", fg: "#FF4338CA", tip: "Stripe" },
                        { icon: ZvIcons.regular(0xf09d), bg: "#FFEDE9FE", fg: "#FF6D28D9", tip: "Mollie" },
                        { icon: ZvIcons.regular(0xf044), bg: "#FFDCFCE7", fg: "#FF15803D", tip: "Interne" }
                    ]
                    Row {
                        spacing: 8
                        OpsIconChip {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: modelData.icon
                            backgroundColor: modelData.bg
                            iconColor: modelData.fg
                            tooltip: modelData.tip
                        }
                        ZvLabel {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.tip
                            textStyle: ZvText.sm(ZvTheme.textSecondary)
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: errorState.implicitHeight + 48
                radius: ZvRadius.rLg
                color: ZvTheme.surface
                border.color: ZvTheme.border
                OpsErrorState {
                    id: errorState
                    y: 24
                    width: parent.width
                    message: "Connexion impossible. Vérifiez votre réseau."
                    retry: () => {}
                }
            }

            Rectangle {
                width: parent.width
                height: rows.implicitHeight
                radius: ZvRadius.rLg
                color: ZvTheme.surface
                border.color: ZvTheme.border
                Column {
                    id: rows
                    width: parent.width
                    Repeater {
                        model: scene.samples
                        OpsRowReveal {
                            width: rows.width
                            index: model.index
                            page: 0
                            row: Component {
                                Item {
                                    height: 36
                                    Rectangle {
                                        visible: index > 0
                                        width: parent.width
                                        height: 1
                                        color: ZvTheme.divider
                                    }
                                    ZvLabel {
                                        x: 16
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData[0]
                                        textStyle: ZvText.mono(ZvTheme.textMuted)
                                    }
                                    ZvLabel {
                                        anchors.right: parent.right
                                        anchors.rightMargin: 16
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData[1]
                                        textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
