import QtQuick
import QtQuick.Controls.Basic as Controls
import Orvantis.Ui

// The layout of the signed-out screens, on the violet background (its look does not follow the
// theme). The form stands in a glass card at most maxWidth wide, centred and scrolling when it is
// taller than the window, with 16 px at the sides on mobile widths (20 otherwise) and 32 above
// and below. Above the card: the header when given, else the wordmark when the cover panel is not
// shown. On desktop widths with showCover, the cover panel takes 23 of 40 parts of the width on
// the left. The footer stands 16 below the card; the corner component 24 from the right and
// bottom edges, above everything; a column that reaches the corner's side stands and scrolls above the corner. On a short window
// (compact: less than 800 high, as a laptop's first window) the column keeps 24 above and below, and the screens
// tighten their spacing so that the card fits. The form's children stack vertically at the card's inner width.
// coverImage: a bundled asset path ("assets/brand/auth_cover.jpg") or a full URL.
Rectangle {
    id: root

    default property alias form: card.content
    property string coverImage
    property bool showCover: false
    property string coverKicker
    property string coverTitle
    property string coverSubtitle
    property var coverChips: []
    property real maxWidth: 448
    property real cardPadding: 32
    property Component header: null
    property Component footer: null
    property Component corner: null

    readonly property bool coverShown: ZvAuthKit.coverShown(width, showCover)
    readonly property bool wordmarkShown: !coverShown && header === null
    readonly property real sidePadding: ZvBreakpoint.of(width) === ZvBreakpoint.Mobile ? 16 : 20
    readonly property bool compact: height < 800
    readonly property real endPadding: compact ? 24 : 32
    readonly property alias card: card
    // What the corner takes at rest: a corner that opens a panel over the page (the help button) says so with restWidth
    // and restHeight, and its open panel moves nothing.
    readonly property size cornerRest: {
        const item = cornerLoader.item;
        if (!item)
            return Qt.size(0, 0);
        return Qt.size(item.restWidth !== undefined ? item.restWidth : cornerLoader.width, item.restHeight !== undefined ? item.restHeight : cornerLoader.height);
    }

    color: "#12082A"
    implicitWidth: 1280
    implicitHeight: 800

    ZvAuthBackground {
        id: background
        objectName: "authScaffoldBackground"
        anchors.fill: parent

        Loader {
            id: cover
            objectName: "authScaffoldCover"
            active: root.coverShown
            visible: active
            x: 0
            y: 0
            width: root.coverShown ? root.width * 23 / 40 : 0
            height: parent.height
            sourceComponent: ZvAuthCover {
                image: ZvAuthKit.assetUrl(root.coverImage)
                kicker: root.coverKicker
                title: root.coverTitle
                subtitle: root.coverSubtitle
                chips: root.coverChips
            }
        }

        Flickable {
            id: flick
            objectName: "authScaffoldFlick"
            x: cover.width
            width: parent.width - cover.width
            // A column beside the corner scrolls above it, so that the corner's button never lies over the card.
            height: column.besideCorner ? Math.min(parent.height, column.cornerTop) : parent.height
            contentWidth: width
            contentHeight: Math.max(height, column.y + column.implicitHeight + (column.besideCorner ? 0 : root.endPadding))
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // A card taller than the window says so: a bar at the right edge, for the wheel, a drag
            // or the pointer.
            readonly property bool scrolls: contentHeight > height + 0.5
            Controls.ScrollBar.vertical: ZvScrollBar {
                objectName: "authScaffoldScrollBar"
                policy: flick.scrolls ? Controls.ScrollBar.AlwaysOn : Controls.ScrollBar.AlwaysOff
                visible: flick.scrolls
            }

            Column {
                id: column
                objectName: "authScaffoldColumn"
                width: Math.max(0, Math.min(root.maxWidth, flick.width - 2 * root.sidePadding))
                x: (flick.width - width) / 2
                y: Math.max(root.endPadding, besideCorner ? Math.min(centred, cornerTop - implicitHeight) : centred)
                readonly property real centred: (root.height - implicitHeight) / 2
                // The corner's button lies over the column's side: the column ends 8 above it.
                readonly property bool besideCorner: cornerLoader.item !== null && flick.x + x + width > root.width - 24 - root.cornerRest.width - 8
                readonly property real cornerTop: root.height - 24 - root.cornerRest.height - 8
                spacing: 0

                Loader {
                    objectName: "authScaffoldHeader"
                    active: root.header !== null
                    visible: active
                    width: parent.width
                    sourceComponent: root.header
                }
                Item {
                    visible: root.wordmarkShown
                    width: parent.width
                    height: wordmark.height + 28

                    ZvBrandWordmark {
                        id: wordmark
                        objectName: "authScaffoldWordmark"
                        visible: root.wordmarkShown
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 44
                        textSize: 24
                        gap: 12
                    }
                }
                ZvGlassCard {
                    id: card
                    objectName: "authScaffoldCard"
                    width: parent.width
                    padding: root.cardPadding
                    blurSource: background.decor
                }
                Item {
                    visible: root.footer !== null
                    width: 1
                    height: 16
                }
                Loader {
                    objectName: "authScaffoldFooter"
                    active: root.footer !== null
                    visible: active
                    width: parent.width
                    sourceComponent: root.footer
                }
            }
        }
    }

    Loader {
        id: cornerLoader
        objectName: "authScaffoldCorner"
        active: root.corner !== null
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 10
        sourceComponent: root.corner
    }
}
