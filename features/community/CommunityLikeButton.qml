import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Community

// The heart and the count of a post or topic; only the backend's answer changes them.
Item {
    id: root

    property string likeableType
    property int likeableId: 0
    property int count: 0
    property bool liked: false
    readonly property alias likeState: likeState
    readonly property color shownColor: likeState.shownLiked || area.pointerOver ? "#FFEF4444" : ZvTheme.textFaint

    objectName: "communityLikeButton"
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(22, row.implicitHeight)

    CommunityLikeState {
        id: likeState
        context: AppServices.pageContext
        likeableType: root.likeableType
        likeableId: root.likeableId
        count: root.count
        liked: root.liked
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.material(likeState.shownLiked ? "favorite" : "favorite_border")
            size: 17
            color: root.shownColor
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: String(likeState.shownCount)
            textStyle: ZvText.sm(root.shownColor, Font.Medium)
        }
    }
    ZvHover {
        id: area
        anchors.fill: parent
        focusRadius: 6
        onTapped: likeState.toggle()
    }
}
