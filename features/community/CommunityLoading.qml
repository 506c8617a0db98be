import QtQuick
import Orvantis.Ui

// The loading placeholder of a community page: a card of skeleton lines.
ZvCard {
    id: root

    property int lines: 6

    objectName: "communityLoading"

    ZvSkeletonLines { width: parent.width; lines: root.lines }
}
