import QtQuick
import QtQuick.Window
import Orvantis.Ui
import Orvantis.App

// The application shell's navigation panel: the brand row, the sidebar tree's rows (the
// location's row marked active, groups and sections that open and close), the shop and user
// blocks. On wide windows a rail that collapses to icons (with flyouts beside it), in the mobile
// drawer always expanded.
Item {
    id: root

    property string location
    property bool inDrawer: false
    property var shell: ShellController
    // After each in-application navigation started here (not for pages opened in the browser).
    signal navigated()
    signal shopMenuRequested(Item anchor, bool collapsed, real menuWidth)
    signal userMenuRequested(Item anchor, bool collapsed, real menuWidth)

    readonly property var tree: shell ? shell.tree : null
    readonly property var shop: shell ? shell.shop : null
    readonly property var preferences: shell ? shell.preferences : null
    readonly property bool collapsed: !inDrawer && !!preferences && !preferences.sidebarExpanded
    // The collapse progress, 0 expanded to 1 collapsed, through an ease-out cubic over 220 ms.
    property real progress: 0
    readonly property real panelProgress: inDrawer ? 0 : progress
    readonly property bool animating: collapseAnimation.running
    property var flyoutNode: null
    property point flyoutRowPos
    property real flyoutRowHeight: 0
    property bool built: false
    // Staged, the rows are built a few at a time, one batch per frame, and the panel shows once all of them are there:
    // the sidebar that comes with a new shell holds up no frame with the whole of it.
    property bool staged: false
    property int rowsReleased: 0
    // Every row is built, and any that come later are built at once.
    property bool rowsShown: !staged

    // Builds rows until about 12 ms are spent, then waits for the next frame.
    function releaseRows() {
        const start = Date.now()
        while (rowsReleased < navModel.count && Date.now() - start < 12)
            rowsReleased += 1
        if (rowsReleased >= navModel.count)
            rowsShown = true
    }
    ZvFrameTicks {
        running: !root.rowsShown
        interval: 100
        onTick: root.releaseRows()
    }

    implicitWidth: inDrawer ? 266 : 266 + (90 - 266) * progress

    NumberAnimation {
        id: collapseAnimation
        target: root
        property: "progress"
        duration: 220
        easing.type: Easing.OutCubic
    }
    onCollapsedChanged: {
        if (!built)
            return
        viewState.removeFlyout()
        collapseAnimation.stop()
        collapseAnimation.to = collapsed ? 1 : 0
        collapseAnimation.start()
    }
    Component.onCompleted: {
        progress = collapsed ? 1 : 0
        built = true
    }
    Component.onDestruction: viewState.removeFlyout()

    SidebarViewState { id: viewState }
    SidebarNavModel { id: navModel; tree: root.tree }

    function isOpen(node, active) {
        if (root.collapsed || !node.hasChildren)
            return false
        return viewState.revision >= 0 && viewState.isOpen(node.slug, active)
    }
    function go(node) {
        viewState.removeFlyout()
        if (!node.hasPath)
            return
        if (node.external) {
            Ops.openUrl(node.path)
            return
        }
        AppRouter.go(node.path)
        root.navigated()
    }
    function tap(node, row, active) {
        if (!node.hasChildren)
            go(node)
        else if (root.collapsed)
            showFlyout(node, row)
        else
            viewState.toggle(node.slug, active)
    }
    function showFlyout(node, row) {
        if (root.inDrawer || !root.collapsed || root.animating || root.progress < 1)
            return
        const window = root.Window.window
        if (!window || row.width <= 0 || row.height <= 0)
            return
        if (!viewState.beginFlyout(node.slug))
            return
        root.flyoutRowPos = row.mapToItem(window.contentItem, 0, 0)
        root.flyoutRowHeight = row.height
        root.flyoutNode = node
    }
    Connections {
        target: viewState
        function onFlyoutChanged() {
            if (viewState.flyoutSlug === "")
                root.flyoutNode = null
        }
    }

    Rectangle {
        id: panel
        objectName: "sidebarPanel"
        visible: root.rowsShown
        anchors.fill: parent
        anchors.margins: root.inDrawer ? 0 : 8
        radius: root.inDrawer ? 24 : 22
        color: ZvTheme.sidebarBg
        border.width: 1
        border.color: ZvTheme.sidebarBorder
        clip: true

        SidebarBrand {
            id: brand
            objectName: "sidebarBrand"
            x: 14
            y: 14
            width: parent.width - 28
            progress: root.panelProgress
            tappable: !root.inDrawer
            onTapped: root.preferences.toggleSidebar()
        }

        Flickable {
            id: list
            objectName: "sidebarList"
            anchors.top: brand.bottom
            anchors.topMargin: 8
            anchors.bottom: blocks.top
            width: parent.width
            contentHeight: rows.implicitHeight + 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: rows
                width: list.width
                Repeater {
                    model: navModel
                    Loader {
                        required property int index
                        required property string kind
                        required property var node
                        required property var section
                        width: rows.width
                        active: root.rowsShown || index < root.rowsReleased
                        sourceComponent: kind === "node" ? nodeRows : (kind === "divider" ? divider : sectionRows)
                        onLoaded: {
                            if (kind === "node")
                                item.node = Qt.binding(() => node)
                            else if (kind === "section")
                                item.section = Qt.binding(() => section)
                        }
                    }
                }
            }
        }

        Column {
            id: blocks
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            x: 8
            width: parent.width - 16
            SidebarShopBlock {
                objectName: "sidebarShopBlock"
                width: parent.width
                progress: root.panelProgress
                collapsed: root.collapsed
                shop: root.shop
                onMenuRequested: (anchor, collapsed, menuWidth) => root.shopMenuRequested(anchor, collapsed, menuWidth)
            }
            SidebarUserBlock {
                objectName: "sidebarUserBlock"
                width: parent.width
                progress: root.panelProgress
                collapsed: root.collapsed
                shop: root.shop
                onMenuRequested: (anchor, collapsed, menuWidth) => root.userMenuRequested(anchor, collapsed, menuWidth)
            }
        }
    }

    Component {
        id: divider
        SidebarDivider { progress: root.panelProgress }
    }

    Component {
        id: nodeRows
        Column {
            id: group
            property var node
            readonly property bool active: !!node && node.isActive(root.location)
            readonly property bool open: !!node && root.isOpen(node, active)
            width: rows.width
            SidebarNavItem {
                id: navItem
                width: parent.width
                node: group.node
                active: group.active
                open: group.open
                progress: root.panelProgress
                onTapped: root.tap(group.node, navItem, group.active)
                // Collapsed, hovering an entry shows its flyout menu.
                onPointerHover: hovering => {
                    if (!root.collapsed)
                        return
                    if (hovering)
                        root.showFlyout(group.node, navItem)
                    else
                        viewState.scheduleHide()
                }
            }
            Item {
                objectName: "groupChildren"
                visible: !!group.node && group.node.hasChildren
                width: parent.width
                height: group.open ? childColumn.implicitHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                Column {
                    id: childColumn
                    width: parent.width
                    topPadding: 2
                    bottomPadding: 4
                    Repeater {
                        model: group.open && group.node ? group.node.children : []
                        SidebarSubItem {
                            required property var modelData
                            width: childColumn.width
                            node: modelData
                            active: modelData.isActive(root.location)
                            onTapped: root.go(modelData)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: sectionRows
        Column {
            id: sectionColumn
            property var section
            readonly property bool closed: !!section && !!root.preferences && root.preferences.collapsedSections.indexOf(section.key) >= 0
            readonly property bool shown: !closed || root.collapsed
            width: rows.width
            SidebarSectionHeader {
                objectName: "sectionHeader_" + (sectionColumn.section ? sectionColumn.section.key : "")
                width: parent.width
                progress: root.panelProgress
                label: sectionColumn.section ? sectionColumn.section.label : ""
                icon: sectionColumn.section && sectionColumn.section.hasIcon ? sectionColumn.section.icon : undefined
                hasColor: !!sectionColumn.section && sectionColumn.section.hasColor
                color: hasColor ? sectionColumn.section.color : "transparent"
                closed: sectionColumn.closed
                onTapped: root.preferences.toggleSection(sectionColumn.section.key)
            }
            Item {
                objectName: "sectionBody"
                width: parent.width
                height: sectionColumn.shown ? body.implicitHeight : 0
                clip: true
                Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                Column {
                    id: body
                    width: parent.width
                    Repeater {
                        model: sectionColumn.section ? sectionColumn.section.nodes : []
                        Loader {
                            required property var modelData
                            width: body.width
                            sourceComponent: nodeRows
                            onLoaded: item.node = Qt.binding(() => modelData)
                        }
                    }
                }
            }
        }
    }

    // The flyout beside the collapsed rail, in the window's top layer.
    Loader {
        id: flyout
        objectName: "sidebarFlyout"
        parent: root.Window.window ? root.Window.window.contentItem : root
        z: 1000
        active: root.flyoutNode !== null
        x: root.flyoutNode && root.flyoutNode.hasChildren ? 90 : 98
        y: !root.flyoutNode ? 0
           : root.flyoutNode.hasChildren ? SidebarViewState.flyoutMenuTop(root.flyoutRowPos.y, parent ? parent.height : 0)
           : SidebarViewState.flyoutLabelTop(root.flyoutRowPos.y, root.flyoutRowHeight)
        sourceComponent: root.flyoutNode && root.flyoutNode.hasChildren ? flyoutMenu : flyoutLabel
    }
    Component {
        id: flyoutMenu
        SidebarFlyoutMenu {
            objectName: "sidebarFlyoutMenu"
            node: root.flyoutNode
            location: root.location
            onGo: child => root.go(child)
            onPointerEntered: viewState.pointerOverMenu = true
            onPointerExited: {
                viewState.pointerOverMenu = false
                viewState.scheduleHide()
            }
        }
    }
    Component {
        id: flyoutLabel
        SidebarFlyoutLabel {
            objectName: "sidebarFlyoutLabel"
            label: root.flyoutNode ? root.flyoutNode.label : ""
        }
    }
}
