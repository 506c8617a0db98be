import QtQuick
import Orvantis.Ui
import Orvantis.App

// The sidebar of the signed-in demo user, expanded and collapsed side by side, on the invoices page.
Rectangle {
    implicitHeight: 900
    color: ZvTheme.pageBg

    Component.onCompleted: AppRouter.go("/documents/invoices")

    AppSidebar {
        id: wide
        width: 266
        height: parent.height
        location: "/documents/invoices"
    }
    Rectangle {
        x: 280
        width: collapsedHost.width
        height: parent.height
        color: "transparent"
        Item {
            id: collapsedHost
            width: 90
            height: parent.height
            AppSidebar {
                anchors.fill: parent
                location: "/documents/invoices"
                // A collapsed rail: reads the expanded flag from a stand-in of the shell.
                shell: ({ tree: ShellController.tree, shop: ShellController.shop,
                          preferences: { sidebarExpanded: false, collapsedSections: [], toggleSidebar: function () {} } })
            }
        }
    }
    AppSidebar {
        x: 400
        width: 300
        height: parent.height
        inDrawer: true
        location: "/customers"
    }
}
