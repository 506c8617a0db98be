import QtQuick
import Orvantis.Ui

// The placeholder of a ZvKpiCard while its figure loads: translucent shapes where the icon,
// label, subtitle and figure will be, on the gradient of the card it stands for.
ZvGradientCard {
    id: root

    leftPadding: 22
    rightPadding: 22
    topPadding: 20
    bottomPadding: 20
    radius: 20
    glow: true
    motion: false

    Column {
        width: parent.width
        Row {
            spacing: 14
            ZvSkeleton { objectName: "kpiSkeletonCircle"; circle: true; width: 46; height: 46; translucent: true }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                ZvSkeleton { width: 110; height: 12; radius: 6; translucent: true }
                ZvSkeleton { width: 80; height: 10; radius: 5; translucent: true }
            }
        }
        Item { width: 1; height: 18 }
        ZvSkeleton { objectName: "kpiSkeletonValue"; width: 160; height: 34; radius: 10; translucent: true }
    }
}
