import QtQuick
import Orvantis.Ui
import Orvantis.Depreciations

// The depreciation wizard on cards against the stand-in: step 1 with the purchase picker open, then a purchase
// with two lines chosen, then step 2 after a save with no description (the banner).
Rectangle {
    implicitHeight: 2000
    color: ZvTheme.pageBg

    Column {
        x: 24
        y: 24
        width: Math.min(parent.width - 48, 672)
        spacing: 24
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            DepreciationWizard {
                id: picker
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: picker.wizardState.menuOpen = true
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            DepreciationWizard {
                id: lines
                x: 24; y: 24
                width: parent.width - 48
                Connections {
                    target: lines.wizardState
                    function onSearched() { if (!lines.wizardState.docLabel) lines.wizardState.selectDoc(18); }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: childrenRect.height + 48
            radius: 16
            color: ZvTheme.surface
            DepreciationWizard {
                id: params
                x: 24; y: 24
                width: parent.width - 48
                Component.onCompleted: { params.wizardState.step = 2; params.wizardState.costText = "1234,56"; params.wizardState.save(); }
            }
        }
    }
}
