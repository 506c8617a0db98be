import QtQuick
import Orvantis.Ui
import Orvantis.TaxEstimation

// An income folder's content on a card as its modal holds it; "--set folderId=2" for the indemnities folder,
// "--set form=true" shows the folder form on it instead.
Rectangle {
    property int folderId: 1
    property bool form: false

    implicitHeight: 900
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 640)
        height: (form ? categoryForm.implicitHeight : content.implicitHeight) + 48
        radius: 16
        color: ZvTheme.surface
        IncomeFolderContent {
            id: content
            visible: !form
            x: 24; y: 24
            width: parent.width - 48
            folder: ({ id: folderId })
        }
        IncomeCategoryForm {
            id: categoryForm
            visible: form
            x: 24; y: 24
            width: parent.width - 48
        }
    }
}
