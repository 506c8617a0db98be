import QtQuick

// Root of the application's interface.
Item {
    id: root
}
