import QtQuick
import Qt5Compat.GraphicalEffects
import Orvantis.Ui

// Draws, once, where it is laid out (the application puts it outside the window), a specimen of each look the shell
// and its first page draw: texts, icons, flat and rounded boxes, gradients, pictures, shadows, a glow, a skeleton;
// each bare, in a rectangular clip and in a card that clips to its corners. The renderer builds the pipeline of a look
// the first time it draws it (look, blending, clip and kind of texture), and a software OpenGL compiles its shaders
// then, 10-80 ms each; drawn here, they are ready when those pages come. One specimen more each frame, so that no
// frame holds more than a few of them. `done` once every specimen has been drawn; the pipelines stay with the window
// when the primer goes.
Item {
    id: primer

    readonly property bool done: stage > specimens.length * variants
    // Bare, in a rectangular clip, in rounded corners inside a rectangular clip. Drawn translucent they need no
    // program that these do not (what the shell and the dashboard use draws blended already).
    readonly property int variants: 3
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
                    source: ZvAuthKit.logoUrl
                }
                Image {
                    width: 24
                    height: 16
                    source: ZvAuthKit.assetUrl("assets/brand/avatar_kelo.jpg")
                    sourceSize: Qt.size(24, 16)
                }
            }
        },
        Component {
            Item {
                width: 60
                height: 40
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
