import QtQuick
import Orvantis.Ui
import Orvantis.Auth

// The animated brand screen shown while the application starts: the logo springs in over a
// pulsing glow, then the name, the subtitle and the dots rise into place. It never leaves by
// itself: the router replaces it once the session and the start-up wait are done. Meanwhile the
// sign-in cover is loaded into the image cache so that the sign-in page shows it at once.
Rectangle {
    id: screen

    // How long the start-up wait lasts (the router's gate holds it; nothing here depends on it).
    property int duration: 1500
    signal action(string name, var data)

    // The entry run (0 to 1 over 1600 ms, once) and the glow (0 to 1 and back, 2400 ms each way, while the screen is
    // shown, a step every 50 ms).
    property real enter: 0
    readonly property real glow: glowPulse.value
    readonly property real shorterSide: Math.min(width, height)
    readonly property real logoSide: AuthSplash.logoSide(shorterSide)
    // The first frame is the gradient alone (drawn as plain boxes are, so the window shows at once);
    // the logo comes in the next frame, and the rings, glows and shadows are built once the window has
    // shown the first, and fade in.
    property bool decorated: false

    // One decoration: built when the screen is decorated, then faded in over 300 ms.
    component Decoration: Loader {
        id: decoration
        active: screen.decorated
        opacity: 0
        onLoaded: fadeIn.start()
        NumberAnimation {
            id: fadeIn
            target: decoration
            property: "opacity"
            to: 1
            duration: 300
        }
    }

    // The screen is made before it is placed in the window (the router's loader parents it after
    // completion), so the window is followed as it comes: the decorations wait for its first frame.
    Connections {
        target: screen.Window.window
        enabled: !screen.decorated
        function onFrameSwapped() {
            screen.decorated = true;
        }
    }

    color: "#FF12082A"
    implicitWidth: 1280
    implicitHeight: 800

    NumberAnimation on enter {
        from: 0
        to: 1
        duration: 1600
        running: true
    }
    ZvPulse {
        id: glowPulse
        objectName: "authSplashGlowPulse"
        period: 4800
        mirrored: true
    }

    // The cover of the sign-in screens, loaded ahead once the window has shown its first frame (its decoding would
    // take a processor from that frame); never shown here, a failure is ignored.
    ZvAuthCoverImage {
        objectName: "authSplashCoverPreload"
        visible: false
        asynchronous: true
        cache: true
        image: screen.decorated ? ZvAuthKit.coverUrl : ""
        panelWidth: screen.width * 23 / 40
        panelHeight: screen.height
    }

    ZvAuthBackground {
        anchors.fill: parent
        decorated: screen.decorated
    }

    Decoration {
        width: 520
        height: 520
        x: screen.width - width + 170
        y: -140
        sourceComponent: AuthRing {
            objectName: "authSplashRingSolid"
            color: Qt.rgba(1, 1, 1, 0.07)
        }
    }
    Decoration {
        width: 300
        height: 300
        x: -90
        y: screen.height - height + 80
        sourceComponent: AuthRing {
            objectName: "authSplashRingDashed"
            dashed: true
            color: Qt.rgba(1, 1, 1, 0.05)
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(screen.width - 32, 560)
        // The texts are pulled up over the lower part of the emblem.
        spacing: -52

        Item {
            id: emblem
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260

            Decoration {
                anchors.fill: parent
                sourceComponent: AuthRadialGlow {
                    objectName: "authSplashGlow"
                    color: Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.35)
                    reach: 0.7
                    opacity: 0.35 + 0.3 * screen.glow
                    scale: 1 + 0.18 * screen.glow
                }
            }

            Item {
                id: logo
                objectName: "authSplashLogo"
                anchors.centerIn: parent
                width: screen.logoSide
                height: screen.logoSide
                visible: screen.decorated
                scale: AuthSplash.logoScale(screen.enter)

                Decoration {
                    anchors.fill: parent
                    sourceComponent: Item {
                        ZvBoxShadow {
                            anchors.fill: parent
                            anchors.margins: -extent
                            radius: logo.width * 0.24
                            blur: 28
                            spread: 2
                            color: Qt.rgba(0x8B / 255, 0x5C / 255, 0xF6 / 255, 0.45)
                        }
                        ZvBoxShadow {
                            anchors.fill: parent
                            anchors.margins: -extent
                            radius: logo.width * 0.24
                            blur: 18
                            offsetY: 10
                            color: Qt.rgba(0, 0, 0, 0.45)
                        }
                    }
                }
                // Read when it is first shown, after the window's first frame.
                ZvRoundedImage {
                    id: logoImage
                    objectName: "authSplashLogoImage"
                    anchors.fill: parent
                    radius: logo.width * 0.24
                    source: screen.decorated ? ZvAuthKit.logoUrl : ""
                }
                ZvRoundedImage {
                    objectName: "authSplashLogoFallback"
                    anchors.fill: parent
                    radius: logo.width * 0.24
                    visible: logoImage.status === ZvRoundedImage.Error
                    source: visible ? ZvAuthKit.assetUrl("assets/orvantis_icon.png") : ""
                }
            }
        }

        Column {
            width: parent.width

            Item {
                id: titleBlock
                readonly property real v: AuthSplash.easeOutInterval(screen.enter, 0.3, 0.6)
                width: parent.width
                height: title.implicitHeight
                opacity: v
                transform: Translate { y: 18 * (1 - titleBlock.v) }

                ZvLabel {
                    objectName: "authSplashTitleShadow"
                    x: title.x
                    y: title.y + 2
                    width: title.width
                    text: title.text
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: title.textStyle
                    color: Qt.rgba(0, 0, 0, 0.3)
                }
                ZvLabel {
                    id: title
                    objectName: "authSplashTitle"
                    width: parent.width
                    text: qsTr("Orvantis")
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: ZvText.poppins(AuthSplash.titleSize(screen.shorterSide), "#FFFFFFFF", 0, -0.7, Font.Bold)
                }
            }
            Item {
                width: 1
                height: 6
            }
            Item {
                id: subtitleBlock
                readonly property real v: AuthSplash.easeOutInterval(screen.enter, 0.4, 0.7)
                width: parent.width
                height: subtitle.implicitHeight
                opacity: v
                transform: Translate { y: 18 * (1 - subtitleBlock.v) }

                ZvLabel {
                    id: subtitle
                    objectName: "authSplashSubtitle"
                    width: parent.width
                    text: AuthStrings.brandingSubtitle
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: ZvText.poppins(AuthSplash.subtitleSize(screen.shorterSide), Qt.rgba(1, 1, 1, 0.55))
                }
            }
            Item {
                width: 1
                height: 40
            }
            ZvDotsLoader {
                objectName: "authSplashDots"
                anchors.horizontalCenter: parent.horizontalCenter
                dotSize: 9
                spacing: 10
                opacity: 0.85 * AuthSplash.easeOutInterval(screen.enter, 0.6, 0.9)
            }
        }
    }
}
