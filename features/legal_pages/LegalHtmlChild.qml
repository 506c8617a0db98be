import QtQuick

// A nested block of a legal document: loads LegalHtmlBlock by its address, since a QML type
// cannot name itself among its own children.
Loader {
    id: loader

    property var node: ({ kind: "empty" })
    property var view: null

    source: Qt.resolvedUrl("LegalHtmlBlock.qml")

    Binding {
        target: loader.item
        property: "node"
        value: loader.node
        when: loader.item !== null
    }
    Binding {
        target: loader.item
        property: "view"
        value: loader.view
        when: loader.item !== null
    }
}
