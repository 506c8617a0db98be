import QtQuick
import Orvantis.Ui

// Placeholders while data loads: shapes, a paragraph of lines, a list row, translucent
// placeholders on a gradient; the loading state, spinners and dots loader; empty states; a divider.
Rectangle {
    id: root
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    onWidthChanged: {
        column.width = width - 48
        column.forceLayout()
    }

    component Caption: ZvLabel {
        textStyle: ZvText.upper(ZvTheme.textFaint, 10)
    }

    Column {
        id: column
        x: 24
        y: 24
        spacing: 14

        Caption { text: "SHAPES" }
        Row {
            spacing: 16
            ZvSkeleton { width: 120; height: 14 }
            ZvSkeleton { width: 60; height: 24; radius: 12 }
            ZvSkeleton { circle: true; width: 100; height: 40 }
            ZvSkeleton { width: 80; height: 80; radius: 16 }
        }

        Caption { text: "LINES (3, 4 OF 14, 1)" }
        ZvSkeletonLines { width: Math.min(column.width, 420) }
        ZvSkeletonLines { width: Math.min(column.width, 420); lines: 4; lineHeight: 14 }
        ZvSkeletonLines { width: Math.min(column.width, 420); lines: 1 }
        Row {
            ZvSkeletonLines { lines: 2 }
        }

        Caption { text: "LIST ROW" }
        Rectangle {
            width: Math.min(column.width, 520)
            height: 72
            radius: 16
            color: ZvTheme.surface
            border.color: ZvTheme.border
            ZvSkeleton { x: 16; y: 16; circle: true; height: 40 }
            ZvSkeletonLines { x: 72; y: 18; width: parent.width - 88 - 80; lines: 2 }
            ZvSkeleton { x: parent.width - 16 - 64; y: 26; width: 64; height: 20; radius: 10 }
        }

        Caption { text: "TRANSLUCENT" }
        ZvGradientBox {
            width: Math.min(column.width, 520)
            height: 96
            radius: 20
            gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1))
            ZvSkeleton { x: 20; y: 20; width: 140; height: 16; translucent: true }
            ZvSkeleton { x: 20; y: 48; width: 200; height: 28; radius: 10; translucent: true }
            ZvSkeleton { x: parent.width - 76; y: 20; circle: true; height: 56; translucent: true }
        }

        Caption { text: "LOADING" }
        Row {
            spacing: 28
            ZvLoadingState { text: "Chargement..." }
            ZvSpinner { size: 24; strokeWidth: 2.5 }
            ZvSpinner { size: 32; strokeWidth: 2.5; color: "#FF8B5CF6" }
            ZvDotsLoader { dotSize: 10; spacing: 8 }
        }

        Caption { text: "EMPTY" }
        Rectangle {
            width: column.width
            height: 260
            radius: 20
            color: ZvTheme.surface
            border.color: ZvTheme.border
            ZvEmptyState {
                anchors.fill: parent
                icon: ZvIcons.regular(0xf086)
                title: "Sélectionnez une conversation"
                message: "Choisissez une conversation pour commencer à discuter"
                action: Component {
                    ZvButton { label: "Nouvelle conversation"; icon: "add"; onClicked: {} }
                }
            }
        }
        Row {
            spacing: 16
            ZvEmptyState {
                width: Math.min(column.width, 300)
                compact: true
                icon: "inbox_outlined"
                title: "Aucun résultat"
                message: "Essayez de modifier vos filtres."
            }
        }
        ZvEmptyState {
            width: Math.min(column.width, 300)
            compact: true
            icon: "wifi_off"
            title: "Erreur de connexion"
            message: "Le serveur ne répond pas."
            iconColor: "#FFF87171"
            iconBackground: "#FFFEF2F2"
        }

        Caption { text: "DIVIDER" }
        ZvDivider { width: Math.min(column.width, 420); label: "ou" }
    }
}
