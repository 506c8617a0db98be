import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Tags

// The global search: the field, the tag hint, the suggested tags, then the found items grouped by
// kind, the loading lines or the empty block. The state decides what is searched and what is shown;
// this view forwards the typing (after the field's pause) and the taps.
Column {
    id: root

    readonly property alias panelState: searchState

    objectName: "globalSearchPanel"
    width: parent ? parent.width : 640
    spacing: 14

    /** Whether the item lies in the container (or is it). */
    function holds(container, item) {
        for (let at = item; at; at = at.parent) {
            if (at === container)
                return true
        }
        return false
    }
    /** Gives the focus to the first Tab stop in the first of the containers that has one shown. */
    function enter(containers) {
        for (const container of containers) {
            if (!container.visible)
                continue
            const first = container.nextItemInFocusChain(true)
            if (first && root.holds(container, first)) {
                first.forceActiveFocus(Qt.TabFocusReason)
                return true
            }
        }
        return false
    }
    /** Gives the focus to the Tab stop after (or before) the item when it lies in the container, as Tab would. */
    function step(from, forward, container) {
        const next = from.nextItemInFocusChain(forward)
        if (!next || next === from || !root.holds(container, next))
            return false
        next.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    GlobalSearchPanelState {
        id: searchState
        objectName: "globalSearchState"
        context: AppServices.pageContext
        controller: AppServices.demo
        onFieldTextRequested: text => {
            field.text = text
            field.input.cursorPosition = text.length
        }
        onTagItemsRequested: tag => TaggedItems.showModal(searchState.context, tag)
        onCloseRequested: root.ZvOverlay.dismiss()
    }

    ZvDemoTarget {
        targetId: "globalSearch.field"
        width: root.width
        height: 46

        ZvSearchBar {
            id: field
            objectName: "globalSearchField"
            width: parent.width
            height: 46
            placeholder: qsTr("Rechercher un produit, un client, un document...")
            debounce: 300
            autofocus: true
            onChanged: text => searchState.changeQuery(text)
            // Down goes to the suggested tags, else to the found items.
            Keys.onDownPressed: event => event.accepted = root.enter([tags, results])
        }
    }

    Row {
        objectName: "globalSearchHint"
        width: root.width
        spacing: 6

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF292)
            size: 10
            color: ZvTheme.textFaint
        }
        ZvLabel {
            id: hintText
            width: parent.width - 16
            text: searchState.tagsUnavailable ? qsTr("Recherche par tag (#nom) : disponible prochainement")
                                              : qsTr("Astuce : tapez « #nom du tag » pour retrouver les éléments d'un tag")
            textStyle: ZvText.xs(ZvTheme.textMuted)
            wrapMode: Text.WordWrap
        }
    }

    Column {
        id: tags
        objectName: "globalSearchTags"
        width: root.width
        spacing: 8
        visible: searchState.tagSuggestions.length > 0

        // Down from a chip goes to the found items, Up back to the field.
        Keys.onDownPressed: event => event.accepted = root.enter([results])
        Keys.onUpPressed: event => {
            field.input.forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }

        Row {
            spacing: 6
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "fa-solid fa-tag"
                size: 11
                color: ZvTheme.textMuted
            }
            ZvUpperText {
                anchors.verticalCenter: parent.verticalCenter
                caption: qsTr("Tags")
                fontSize: 10
            }
        }
        TagChips {
            objectName: "globalSearchTagChips"
            width: root.width
            tags: searchState.tagSuggestions
            tappable: true
            onTagTapped: tag => searchState.tapTag(tag.id)
        }
    }

    ZvSkeletonLines {
        objectName: "globalSearchLoading"
        width: root.width
        visible: searchState.loading
        lines: 4
    }

    Column {
        id: results
        objectName: "globalSearchResults"
        width: root.width
        spacing: 8
        visible: !searchState.loading && searchState.hasResults

        // Down and Up step through the found items; Up from the first goes back to the tags above, else to the field.
        Keys.onDownPressed: event => event.accepted = root.step(Window.activeFocusItem, true, results)
        Keys.onUpPressed: event => {
            if (!root.step(Window.activeFocusItem, false, results) && !root.enter([tags]))
                field.input.forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }

        Repeater {
            model: searchState.loading ? [] : searchState.groups
            delegate: GlobalSearchGroup {
                required property var modelData
                width: root.width
                group: modelData
                pageState: searchState
            }
        }
    }

    ZvEmptyState {
        objectName: "globalSearchEmpty"
        width: root.width
        visible: !searchState.loading && !searchState.hasResults
        compact: true
        icon: searchState.tagMode ? ZvIcons.solid(0xF292) : ZvIcons.solid(0xF002)
        title: searchState.emptyKind === "start" ? qsTr("Commencez à taper pour rechercher")
             : searchState.emptyKind === "unavailable" ? qsTr("Disponible prochainement")
             : qsTr("Aucun résultat")
        message: searchState.emptyKind === "start" ? qsTr("Produits, clients, fournisseurs, documents, tags")
               : searchState.emptyKind === "unavailable" ? qsTr("La recherche des éléments par tag sera disponible prochainement.")
               : qsTr("Aucun élément ne correspond à « {query} ».").replace("{query}", searchState.query)
    }
}
