import QtQuick
import Orvantis.Ui
import Orvantis.SocialContributions

// An enterprise counter's logo in a rounded square, or a teal square with a building while there is none or it
// cannot be shown.
Item {
    id: root

    property var logo: null
    property real size: 20
    readonly property string address: SocialContributionVocabulary.counterLogoUrl(logo)

    implicitWidth: size
    implicitHeight: size

    Component {
        id: face
        Rectangle {
            width: root.size
            height: root.size
            radius: Math.max(3, root.size / 5)
            color: ZvTheme.isDark ? "#2614B8A6" : "#1A14B8A6"
            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.solid(0xF1AD)
                size: root.size / 2
                color: "#0D9488"
            }
        }
    }
    Loader {
        active: root.address === ""
        sourceComponent: face
    }
    ZvRemoteImage {
        visible: root.address !== ""
        path: root.address === "" ? null : root.address
        size: root.size
        fallback: face
    }
}
