import QtQuick
import Orvantis.Ui

// The kit's panel: a body (the card's children, stretched to its inner width) inside the padding,
// with an optional header (title, leading or trailing given; an icon alone makes none) and its
// divider, and an optional grey footer bar. Surface fill, 1 px border (70 % in the light theme)
// and, in the light theme only, two soft shadows. A tappable card shows the click cursor and
// raises tap() on a tap; it has no hover look.
Item {
    id: root

    default property alias content: body.data

    property string title
    property string subtitle
    // A figure the title ends with, drawn whole after it (see ZvCardHeader).
    property string titleFigure
    property var icon: null
    property bool gradientIcon: false
    property Component leading: null
    property Component trailing: null
    property real padding: 16
    property real leftPadding: padding
    property real topPadding: padding
    property real rightPadding: padding
    property real bottomPadding: padding
    property real radius: 20
    property real margins: 0
    property real leftMargin: margins
    property real topMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins
    // Replaces the surface colour.
    property color backgroundColor
    // The whole card is clickable: a tap anywhere on it raises tap().
    property bool tappable: false
    // Clips the content to the curved corners (a footer always does).
    property bool clipContent: false
    property bool headerDivider: true
    property Component footer: null

    signal tap()

    readonly property bool hasHeader: title.length > 0 || leading !== null || trailing !== null
    readonly property bool clips: clipContent || footer !== null
    readonly property real headerSidePaddingLeft: Math.max(leftPadding, 20)
    readonly property real headerSidePaddingRight: Math.max(rightPadding, 20)
    // The border's width: the content sits inside it.
    readonly property real borderWidth: 1

    // The body's natural width (a header wraps and cuts its texts to the width it is given).
    implicitWidth: leftMargin + rightMargin + 2 * borderWidth + leftPadding + rightPadding + bodyImplicitWidth()
    implicitHeight: topMargin + bottomMargin + 2 * borderWidth + column.height

    ZvBoxShadow {
        objectName: "cardShadowNear"
        visible: !ZvTheme.isDark
        anchors.fill: box
        anchors.margins: -extent
        radius: root.radius
        color: "#0A0F172A"
        offsetY: 1
        blur: 3
    }
    ZvBoxShadow {
        objectName: "cardShadowFar"
        visible: !ZvTheme.isDark
        anchors.fill: box
        anchors.margins: -extent
        radius: root.radius
        color: "#060F172A"
        offsetY: 4
        blur: 12
    }

    Rectangle {
        id: box
        objectName: "cardBox"
        x: root.leftMargin
        y: root.topMargin
        width: Math.max(0, root.width - root.leftMargin - root.rightMargin)
        height: Math.max(0, root.height - root.topMargin - root.bottomMargin)
        radius: root.radius
        color: root.backgroundColor.valid ? root.backgroundColor : ZvTheme.surface
        border.width: root.borderWidth
        border.color: ZvTheme.isDark ? ZvTheme.border : Qt.rgba(ZvTheme.border.r, ZvTheme.border.g, ZvTheme.border.b, 0.7)
        // The software renderer clips to the box's rectangle only; the footer draws its own
        // rounded corners, so a clipped card still looks right there.
        clip: root.clips

        ZvHover {
            objectName: "cardTap"
            anchors.fill: parent
            active: root.tappable
            onTapped: root.tap()
        }

        // The content is clipped to the inner curve of the border where it reaches the corners.
        ZvRoundedClip {
            id: contentArea
            objectName: "cardContentArea"
            x: root.borderWidth
            y: root.borderWidth
            width: Math.max(0, box.width - 2 * root.borderWidth)
            height: column.height
            clip: root.clips
            radius: Math.max(0, root.radius - root.borderWidth)

            Column {
                id: column
                width: parent.width

                // The header and its divider, and below the body the footer bar, are made only for a card that has them.
                Loader {
                    active: root.hasHeader
                    visible: active
                    width: parent.width
                    sourceComponent: Item {
                        height: headerBox.height + (root.headerDivider ? 1 : 0)

                        Item {
                            id: headerBox
                            objectName: "cardHeader"
                            width: parent.width
                            height: header.height + 28

                            ZvCardHeader {
                                id: header
                                x: root.headerSidePaddingLeft
                                y: 14
                                width: Math.max(0, parent.width - root.headerSidePaddingLeft - root.headerSidePaddingRight)
                                title: root.title
                                subtitle: root.subtitle
                                titleFigure: root.titleFigure
                                icon: root.icon
                                gradientIcon: root.gradientIcon
                                leading: root.leading
                                trailing: root.trailing
                            }
                        }
                        Rectangle {
                            objectName: "cardHeaderDivider"
                            visible: root.headerDivider
                            y: headerBox.height
                            width: parent.width
                            height: 1
                            color: ZvTheme.divider
                        }
                    }
                }

                Item {
                    objectName: "cardBody"
                    width: parent.width
                    height: root.topPadding + body.childrenRect.height + root.bottomPadding

                    Item {
                        id: body
                        x: root.leftPadding
                        y: root.topPadding
                        width: Math.max(0, parent.width - root.leftPadding - root.rightPadding)
                        height: childrenRect.height

                        onChildrenChanged: root.stretchBody()
                    }
                }

                Loader {
                    active: root.footer !== null
                    visible: active
                    width: parent.width
                    sourceComponent: Item {
                        height: 1 + bar.height

                        Rectangle {
                            objectName: "cardFooterDivider"
                            width: parent.width
                            height: 1
                            color: ZvTheme.divider
                        }
                        Item {
                            id: bar
                            objectName: "cardFooter"
                            y: 1
                            width: parent.width
                            height: footerLoader.item ? footerLoader.item.height + 24 : 0

                            // The bar's fill with only its bottom corners rounded to the card's curve.
                            Rectangle {
                                anchors.fill: parent
                                radius: Math.max(0, root.radius - root.borderWidth)
                                color: ZvTheme.surfaceAlt
                            }
                            Rectangle {
                                width: parent.width
                                height: Math.min(parent.height, Math.max(0, root.radius - root.borderWidth))
                                color: ZvTheme.surfaceAlt
                            }

                            Loader {
                                id: footerLoader
                                x: root.headerSidePaddingLeft
                                y: 12
                                width: Math.max(0, parent.width - 2 * root.headerSidePaddingLeft)
                                sourceComponent: root.footer
                            }
                        }
                    }
                }
            }
        }
    }

    function bodyImplicitWidth() {
        let widest = 0
        for (let i = 0; i < body.children.length; ++i)
            widest = Math.max(widest, body.children[i].implicitWidth)
        return widest
    }

    // The body's children take its width, as a column stretches its children.
    function stretchBody() {
        for (let i = 0; i < body.children.length; ++i) {
            const child = body.children[i]
            child.width = Qt.binding(() => body.width)
        }
    }
}
