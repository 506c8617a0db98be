import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The employee form of a new employee in Belgian mode against the stand-in, on a card as its modal holds it.
Rectangle {
    implicitHeight: 1700
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 860)
        height: form.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        HrEmployeeForm {
            id: form
            x: 24
            y: 24
            width: parent.width - 48
            belgium: true
        }
    }
}
