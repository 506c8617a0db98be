import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// Draws, once, where it is laid out (the application puts it outside the window), a specimen of each look the shell
// and its first page draw: texts, icons, flat and rounded boxes, gradients, pictures, shadows, a glow, a skeleton;
// each bare, in a rectangular clip, in a card that clips to its corners and half transparent in a rectangular clip (as
// a tile fading in). The renderer builds the pipeline of a look the first time it draws it (look, blending, clip and
// kind of texture), and a software OpenGL compiles its shaders then, 10-80 ms each, once more for each texture state
// it meets first (filtering, and whether each side of the texture is a power of two); drawn here, they are ready when
// those pages come. One specimen more each frame, so that no frame holds more than a few of them. `done` once every
// specimen has been drawn; the pipelines stay with the window when the primer goes.
Item {
    id: primer

    readonly property bool done: stage > specimens.length * variants
    // Bare, in a rectangular clip, in rounded corners inside a rectangular clip, and half transparent in a rectangular
    // clip: a texture drawn with an opacity below 1 takes another program than the same texture drawn opaque.
    readonly property int variants: 4
    // The specimens shown: the first at once, then one more each frame the window swaps.
    property int stage: 1

    Connections {
        target: primer.done ? null : primer.Window.window
        function onFrameSwapped() {
            primer.stage += 1;
        }
    }

    readonly property list<Component> specimens: [
        Component {
            Row {
                spacing: 4
                ZvLabel {
                    text: Number(1250.5).toLocaleString(Qt.locale(), "f", 2)
                    textStyle: ZvText.s13(ZvTheme.textPrimary, 600)
                }
                ZvLabel {
                    text: String(12)
                    textStyle: ZvText.poppins(22, ZvTheme.textPrimary, 0, 0, 700)
                }
                ZvIcon {
                    icon: "fa-solid fa-list-check"
                    size: 14
                }
            }
        },
        Component {
            Row {
                spacing: 4
                Rectangle {
                    width: 16
                    height: 16
                    color: ZvTheme.surface
                }
                Rectangle {
                    width: 16
                    height: 16
                    color: ZvTheme.border
                }
                Rectangle {
                    width: 20
                    height: 20
                    radius: 4
                    border.width: 2
                    border.color: ZvTheme.accent
                    color: "transparent"
                }
                Rectangle {
                    width: 20
                    height: 20
                    radius: 6
                    color: ZvTheme.accentSoft
                }
            }
        },
        Component {
            Row {
                spacing: 4
                ZvIconBox {
                    size: 32
                    icon: "fa-solid fa-list-check"
                    gradient: ZvGradients.linear(["#6366F1", "#8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
                }
                ZvIconBox {
                    size: 32
                    icon: "fa-solid fa-list-check"
                }
                ZvBadge {
                    text: "5"
                }
                ZvAvatar {
                    size: 32
                    name: "Ab Cd"
                }
            }
        },
        Component {
            Row {
                spacing: 4
                ZvFlag {
                    width: 16
                    height: 12
                    code: "BE"
                }
                ZvPeppolIcon {}
                Image {
                    width: 16
                    height: 16
                    // Read as the signed-out screens read their pictures, with the one image plug-in of the format.
                    source: ZvAuthKit.pictureUrl(ZvAuthKit.logoUrl)
                }
                Image {
                    width: 24
                    height: 16
                    source: ZvAuthKit.pictureUrl(ZvAuthKit.assetUrl("assets/brand/avatar_kelo.jpg"))
                    sourceSize: Qt.size(24, 16)
                }
            }
        },
        Component {
            Item {
                // Large enough for the shadows to be drawn as a tile whose middle is stretched, as under the
                // dashboard's cards (a smaller box has its shadows drawn whole, another texture state).
                width: 120
                height: 100
                // A card's own two shadows.
                ZvCard {
                    anchors.fill: parent
                    padding: 0
                }
                RectangularGlow {
                    anchors.fill: parent
                    glowRadius: 10
                    cornerRadius: 16 + glowRadius
                    color: Qt.rgba(0, 0, 0, 0.08)
                }
            }
        },
        Component {
            ZvSkeleton {
                width: 60
                height: 12
            }
        },
        Component {
            // A text's glyphs sit in a texture of their font that grows with them, to sides of any length: as the
            // dashboard's texts come, one of those textures may be a power of two wide or high for a frame, a texture
            // state the sign-in screen's texts never meet. Each of these has a texture of its own (a render quality
            // nothing else uses) of one glyph's size: Poppins' "M" at quality 70 is 64 x 63 pixels, at 71 65 x 64.
            Row {
                spacing: 4
                Repeater {
                    model: [70, 71]
                    delegate: Text {
                        required property int modelData
                        text: "M"
                        font.family: ZvText.poppins(13).family
                        font.pixelSize: 13
                        renderTypeQuality: modelData
                    }
                }
            }
        }
    ]

    Repeater {
        model: primer.variants
        delegate: Item {
            id: variant
            readonly property int first: index * primer.specimens.length
            y: index * 80
            width: 600
            height: 72
            clip: index !== 0
            opacity: index === 3 ? 0.5 : 1
            visible: !primer.done && primer.stage > first

            // A card that clips its content to its corners, as the dashboard's sections do.
            Loader {
                width: parent.width
                active: !primer.done && index === 2
                sourceComponent: ZvCard {
                    padding: 0
                    clipContent: true
                    Loader {
                        sourceComponent: specimenRow
                    }
                }
            }
            Loader {
                active: !primer.done && index !== 2
                sourceComponent: specimenRow
            }
            Component {
                id: specimenRow
                Row {
                    spacing: 8
                    Repeater {
                        model: primer.specimens.length
                        delegate: Loader {
                            objectName: "lookPrimerSpecimen"
                            active: !primer.done && primer.stage > variant.first + index
                            sourceComponent: primer.specimens[index]
                        }
                    }
                }
            }
        }
    }
}
