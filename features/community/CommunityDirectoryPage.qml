import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// The directory ("/community/directory…"): nothing of its own, the way to the same path on the web.
OpsPage {
    id: root

    property string path: "/community/directory"
    property string backPath: "/community"

    objectName: "communityDirectoryPage"

    CommunityDirectoryState {
        id: directoryState
        objectName: "communityDirectoryState"
        context: AppServices.pageContext
    }

    CommunityHeader {
        width: parent.width
        title: qsTr("Annuaire")
        subtitle: qsTr("Parcourir par catégories")
        iconGlyph: ZvIcons.solid(0xF54E)
        iconGradient: ZvGradients.linear(["#FF8B5CF6", "#FF9333EA"], [], Qt.point(-1, -1), Qt.point(1, 1))
        backPath: root.backPath
        onBackRequested: (path) => directoryState.go(path)
    }
    Item { width: 1; height: 16 }
    CommunityWebOnlyCard {
        width: parent.width
        cardIcon: ZvIcons.solid(0xF54E)
        title: qsTr("Annuaire des shops")
        webPath: root.path
        onOpenRequested: (path) => directoryState.openOnWeb(path)
    }
}
