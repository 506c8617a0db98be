import QtQuick
import Orvantis.Ui
import Orvantis.Changelog

// The changelog against the stand-in (the web versions and their changes).
Rectangle {
    implicitHeight: 1800
    color: ZvTheme.pageBg

    ChangelogPage {
        anchors.fill: parent
    }
}
