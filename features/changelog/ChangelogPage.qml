import QtQuick
import QtQuick.Window
import Orvantis.App
import Orvantis.Ui
import Orvantis.Changelog

// The changelog ("/changelog"): the header, then the current version's card with its figures and the
// timeline of every version with its changes. The state loads and filters the admin-only changes.
OpsPage {
    id: root

    readonly property alias pageState: changelog
    readonly property bool mobile: ZvBreakpoint.isMobile(windowWidth)
    readonly property var current: changelog.versions.length > 0 ? changelog.versions[0] : null

    objectName: "changelogPage"

    ChangelogPageState {
        id: changelog
        objectName: "changelogPageState"
        context: AppServices.pageContext
    }

    ZvPageHeader {
        width: parent.width
        title: "Mises à jour"
        subtitle: "Découvrez les dernières nouveautés et améliorations de Orvantis."
        icon: ZvIcons.solid(0xF0A1)
        gradient: ZvGradients.linear(["#FF7C3AED", "#FF4F46E5", "#FF2563EB"], [], Qt.point(-1, -1), Qt.point(1, 1))
    }

    Item { width: 1; height: 20 }

    // Skeleton while the first load runs.
    Column {
        visible: changelog.loading && changelog.count === 0
        width: parent.width
        spacing: 32
        ZvSkeleton { width: 170; height: 16 }
        Repeater {
            model: 3
            Column {
                x: 56
                width: parent.width - 56
                spacing: 16
                Row {
                    spacing: 12
                    ZvSkeleton { width: 70; height: 26; radius: 13 }
                    ZvSkeleton { width: 120; height: 14 }
                }
                Rectangle {
                    width: parent.width
                    height: 16 + 14 + 12 + 14 + 12 + 14 + 16
                    radius: 12
                    color: ZvTheme.surface
                    border.width: 1
                    border.color: ZvTheme.border
                    Column {
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        ZvSkeleton { width: parent.width; height: 14 }
                        ZvSkeleton { width: parent.width; height: 14 }
                        ZvSkeleton { width: 220; height: 14 }
                    }
                }
            }
        }
    }

    Item {
        visible: !changelog.loading && changelog.hasError && changelog.count === 0
        width: parent.width
        height: errorState.implicitHeight + 80
        OpsErrorState {
            id: errorState
            y: 40
            width: parent.width
            message: changelog.error
            onRetryRequested: changelog.load()
        }
    }

    Item {
        visible: !changelog.loading && !changelog.hasError && changelog.count === 0
        width: parent.width
        height: emptyState.implicitHeight + 120
        ZvEmptyState {
            id: emptyState
            objectName: "changelogEmpty"
            y: 60
            width: parent.width
            icon: ZvIcons.solid(0xF0A1)
            title: "Aucune mise à jour disponible pour le moment."
        }
    }

    // The current version's card.
    Rectangle {
        id: card
        objectName: "changelogCurrent"
        visible: root.current !== null
        width: parent.width
        height: panel.height + 2 * inset
        radius: 16
        clip: true
        readonly property real inset: root.mobile ? 16 : 24
        readonly property bool wide: panel.width - 40 >= 700 && root.current !== null && root.current.stats.length > 0
        color: "transparent"
        // The header's violet-indigo-blue, from the top left to the bottom right.
        ZvGradientBox {
            anchors.fill: parent
            radius: card.radius
            gradient: ZvGradients.linear(["#FF7C3AED", "#FF4F46E5", "#FF2563EB"], [], Qt.point(-1, -1), Qt.point(1, 1))
        }

        Rectangle { width: 220; height: 220; radius: 110; color: Qt.rgba(1, 1, 1, 0.08); x: parent.width - 150; y: -80 }
        Rectangle { width: 170; height: 170; radius: 85; color: Qt.rgba(1, 1, 1, 0.06); x: -60; y: parent.height - 100 }
        Rectangle { width: 70; height: 70; radius: 35; color: Qt.rgba(1, 1, 1, 0.08); x: parent.width * 0.75 - 35; y: parent.height / 2 - 35 }

        Rectangle {
            id: panel
            x: card.inset
            y: card.inset
            width: parent.width - 2 * card.inset
            height: panelBody.implicitHeight + 40
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.15)

            Column {
                id: panelBody
                x: 20
                y: 20
                width: parent.width - 40
                spacing: 12

                Row {
                    spacing: 10
                    Rectangle {
                        width: currentPill.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Qt.rgba(1, 1, 1, 0.2)
                        ZvLabel { id: currentPill; anchors.centerIn: parent; text: qsTr("Version actuelle").toUpperCase(); textStyle: ZvText.sans("white", 11, 700, 0, 1) }
                    }
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF02B); size: 11; color: Qt.rgba(1, 1, 1, 0.7) }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: root.current ? root.current.releaseTypeLabel : ""; textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.7)) }
                }

                Flow {
                    width: parent.width
                    spacing: 16
                    Flow {
                        width: card.wide ? parent.width - statsFlow.width - 16 : parent.width
                        spacing: 12
                        ZvLabel {
                            id: currentLabel
                            objectName: "changelogCurrentLabel"
                            text: root.current ? root.current.label : ""
                            textStyle: ZvText.sans("white", root.mobile ? 36 : 48, 800, 0, -1)
                        }
                        // A flow places its items itself: the date keeps to the version's bottom inside a box as high as it.
                        Item {
                            width: currentDate.implicitWidth
                            height: currentLabel.height
                            ZvLabel {
                                id: currentDate
                                anchors.bottom: parent.bottom
                                text: root.current ? root.current.date : ""
                                textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.6))
                            }
                        }
                    }
                    Flow {
                        id: statsFlow
                        // The stats side by side, from their own widths: the flow's implicit width is that of the lines it
                        // laid out at its width, so longer texts after a switch of language would keep them wrapped.
                        property int statsBuilt: 0
                        readonly property real lineWidth: {
                            statsBuilt // read again whenever the repeater builds or drops a stat
                            let sum = 0
                            for (let i = 0; i < statsRepeater.count; ++i) {
                                const stat = statsRepeater.itemAt(i)
                                if (stat)
                                    sum += stat.implicitWidth + (i > 0 ? spacing : 0)
                            }
                            return sum
                        }
                        visible: root.current !== null && root.current.stats.length > 0
                        width: card.wide ? Math.min(lineWidth, parent.width / 2) : parent.width
                        spacing: 12
                        layoutDirection: card.wide ? Qt.RightToLeft : Qt.LeftToRight
                        // Right to left, the flow puts its first item at the right: reversed, they still read features, improvements, fixes.
                        Repeater {
                            id: statsRepeater
                            onItemAdded: statsFlow.statsBuilt++
                            onItemRemoved: statsFlow.statsBuilt++
                            model: root.current ? (card.wide ? root.current.stats.slice().reverse() : root.current.stats) : []
                            Row {
                                required property var modelData
                                readonly property string kind: modelData.kind
                                objectName: "changelogStat"
                                spacing: 8
                                Rectangle {
                                    width: 28
                                    height: 28
                                    radius: 8
                                    color: Qt.rgba(1, 1, 1, 0.15)
                                    ZvIcon {
                                        anchors.centerIn: parent
                                        size: 13
                                        icon: modelData.kind === "feature" ? ZvIcons.solid(0xE2CA) : modelData.kind === "improvement" ? ZvIcons.solid(0xF0AA) : ZvIcons.solid(0xF188)
                                        color: modelData.kind === "feature" ? "#6EE7B7" : modelData.kind === "improvement" ? "#93C5FD" : "#FCD34D"
                                    }
                                }
                                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: modelData.text; textStyle: ZvText.sm(Qt.rgba(1, 1, 1, 0.8), 600) }
                            }
                        }
                    }
                }
            }
        }
    }

    Item { visible: root.current !== null; width: 1; height: 32 }

    // The timeline.
    Item {
        visible: root.current !== null
        width: parent.width
        height: timeline.implicitHeight
        readonly property real lineX: root.mobile ? 12 : 24
        readonly property real contentX: root.mobile ? 32 : 56

        Rectangle { x: parent.lineX; width: 1; height: parent.height; color: ZvTheme.isDark ? ZvTheme.border : "#E5E7EB" }

        Column {
            id: timeline
            width: parent.width
            spacing: 48
            Repeater {
                model: changelog.versions
                Item {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool latest: index === 0
                    // The latest version's dots breathe (opacity 1 → 0.5 → 1 over 2 s) while the entry is shown: a
                    // step each time their opacity has moved by 0.05, fewer where the easing turns.
                    readonly property real breath: latestPulse.value
                    width: timeline.width
                    height: entryBody.implicitHeight

                    ZvPulse {
                        id: latestPulse
                        objectName: entry.latest ? "changelogLatestPulse" : ""
                        running: entry.latest
                        period: 2000
                        resolution: 0.1
                        mirrored: true
                        easing.type: Easing.InOutQuad
                    }

                    Rectangle {
                        readonly property real inner: entry.latest ? 16 : 12
                        width: inner + 8
                        height: width
                        radius: width / 2
                        x: entry.parent.parent.lineX - width / 2 + 0.5
                        y: 6
                        color: entry.latest ? (ZvTheme.isDark ? Qt.rgba(0.486, 0.227, 0.929, 0.35) : "#EDE9FE") : ZvTheme.pageBg
                        Rectangle {
                            objectName: entry.latest ? "changelogLatestDot" : ""
                            anchors.centerIn: parent
                            width: parent.inner
                            height: width
                            radius: width / 2
                            color: entry.modelData.light
                            opacity: entry.latest ? 1 - 0.5 * entry.breath : 1
                        }
                    }

                    Column {
                        id: entryBody
                        x: entry.parent.parent.contentX
                        width: parent.width - x
                        spacing: 16

                        Flow {
                            width: parent.width
                            spacing: 12
                            Rectangle {
                                width: pillRow.implicitWidth + 20
                                height: 26
                                radius: 13
                                color: entry.modelData.strong
                                Row {
                                    id: pillRow
                                    anchors.centerIn: parent
                                    spacing: 6
                                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData.label; textStyle: ZvText.sans("white", 13, 600) }
                                    // The latest version's pill ends with a pulsing dot.
                                    Rectangle {
                                        objectName: "changelogLatestPillDot"
                                        visible: entry.latest
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 6
                                        height: 6
                                        radius: 3
                                        color: "white"
                                        opacity: 1 - 0.5 * entry.breath
                                    }
                                }
                            }
                            ZvLabel {
                                visible: entry.modelData.releaseType.length > 0
                                height: 26
                                text: entry.modelData.releaseTypeLabel.toUpperCase()
                                textStyle: ZvText.sans(entry.modelData.light, 11, 700, 0, 1)
                            }
                            Rectangle {
                                visible: entry.latest
                                width: actualRow.implicitWidth + 14
                                height: 22
                                y: 2
                                radius: 11
                                color: ZvTheme.isDark ? Qt.rgba(0.063, 0.725, 0.506, 0.18) : "#D1FAE5"
                                Row {
                                    id: actualRow
                                    anchors.centerIn: parent
                                    spacing: 5
                                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF058); size: 10; color: ZvTheme.isDark ? "#6EE7B7" : "#047857" }
                                    ZvLabel { text: qsTr("actuelle").toUpperCase(); textStyle: ZvText.sans(ZvTheme.isDark ? "#6EE7B7" : "#047857", 10, 700) }
                                }
                            }
                            ZvLabel { height: 26; text: entry.modelData.date; textStyle: ZvText.sm(ZvTheme.textMuted) }
                        }

                        ZvLabel {
                            visible: entry.modelData.changes.length === 0
                            text: qsTr("Aucun changement visible pour cette version.")
                            font.italic: true
                            textStyle: ZvText.sm(ZvTheme.textMuted)
                        }

                        Rectangle {
                            visible: entry.modelData.changes.length > 0
                            width: parent.width
                            height: changesColumn.implicitHeight
                            radius: 12
                            color: ZvTheme.surface
                            border.width: 1
                            border.color: entry.latest ? (ZvTheme.isDark ? Qt.rgba(0.545, 0.361, 0.965, 0.45) : "#DDD6FE") : (ZvTheme.isDark ? ZvTheme.border : "#F3F4F6")

                            // The latest version's box, in the light theme, lies on a soft violet shadow.
                            ZvBoxShadow {
                                objectName: "changelogLatestShadow"
                                z: -1
                                visible: entry.latest && !ZvTheme.isDark
                                anchors.fill: parent
                                anchors.margins: -extent
                                radius: parent.radius
                                color: "#CCEDE9FE"
                                offsetY: 1
                                blur: 3
                            }

                            Column {
                                id: changesColumn
                                width: parent.width
                                Repeater {
                                    model: entry.modelData.changes
                                    Item {
                                        id: change
                                        required property var modelData
                                        required property int index
                                        readonly property real side: root.mobile ? 14 : 20
                                        width: changesColumn.width
                                        height: changeRow.implicitHeight + 24
                                        Row {
                                            id: changeRow
                                            x: change.side
                                            y: 12
                                            width: parent.width - 2 * change.side
                                            spacing: 12
                                            Rectangle {
                                                y: 2
                                                width: 28
                                                height: 28
                                                radius: 8
                                                color: Qt.rgba(change.modelData.color.r, change.modelData.color.g, change.modelData.color.b, ZvTheme.isDark ? 0.16 : 0.1)
                                                ZvIcon { anchors.centerIn: parent; icon: change.modelData.icon; size: 13; color: change.modelData.color }
                                            }
                                            Column {
                                                width: parent.width - 40
                                                spacing: 4
                                                Flow {
                                                    width: parent.width
                                                    spacing: 8
                                                    ZvLabel { text: entry.modelData.label; textStyle: ZvText.mono(ZvTheme.textMuted, 10, 600) }
                                                    ZvLabel {
                                                        objectName: "changelogChangeTitle"
                                                        width: Math.min(implicitWidth, parent.width)
                                                        wrapMode: Text.WordWrap
                                                        text: change.modelData.title
                                                        textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
                                                    }
                                                    Rectangle {
                                                        visible: change.modelData.type.length > 0
                                                        width: typeTag.implicitWidth + 12
                                                        height: typeTag.implicitHeight + 4
                                                        radius: 4
                                                        color: Qt.rgba(change.modelData.color.r, change.modelData.color.g, change.modelData.color.b, ZvTheme.isDark ? 0.16 : 0.1)
                                                        ZvLabel { id: typeTag; anchors.centerIn: parent; text: change.modelData.typeLabel.toUpperCase(); textStyle: ZvText.sans(change.modelData.tagColor, 11, 500, 0, 1) }
                                                    }
                                                    Rectangle {
                                                        objectName: "changelogAdminTag"
                                                        visible: change.modelData.adminOnly
                                                        width: adminTag.implicitWidth + 12
                                                        height: adminTag.implicitHeight + 4
                                                        radius: 4
                                                        color: ZvTheme.isDark ? ZvTheme.surfaceAlt : "#F3F4F6"
                                                        ZvLabel { id: adminTag; anchors.centerIn: parent; text: qsTr("admin"); textStyle: ZvText.sans(ZvTheme.isDark ? ZvTheme.textMuted : "#6B7280", 11, 500) }
                                                    }
                                                }
                                                ZvLabel {
                                                    visible: change.modelData.description.length > 0
                                                    width: parent.width
                                                    wrapMode: Text.WordWrap
                                                    lineHeightMode: Text.ProportionalHeight
                                                    lineHeight: 1.6
                                                    text: change.modelData.description
                                                    textStyle: ZvText.sm(ZvTheme.textSecondary)
                                                }
                                            }
                                        }
                                        Rectangle {
                                            visible: change.index < entry.modelData.changes.length - 1
                                            anchors.bottom: parent.bottom
                                            width: parent.width
                                            height: 1
                                            color: ZvTheme.isDark ? ZvTheme.divider : "#F9FAFB"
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
}
