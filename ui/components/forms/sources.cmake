# Form controls (switch, radio, select card, field label, text field and area, select), the page
# layout pieces (form grid, section title, settings navigation) and small pieces: the upper-case
# caption, the forms' save key and the tinted network mark (its image is a resource at icons/peppol.svg).
orvantis_module_files(ui components/forms
  QML
    components/forms/ZvFieldLabel.qml
    components/forms/ZvFieldMessage.qml
    components/forms/ZvFormGrid.qml
    components/forms/ZvFormSpan.qml
    components/forms/ZvPeppolIcon.qml
    components/forms/ZvRadio.qml
    components/forms/ZvSelect.qml
    components/forms/ZvSelectCard.qml
    components/forms/ZvSectionTitle.qml
    components/forms/ZvSelectMenu.qml
    components/forms/ZvSettingsNav.qml
    components/forms/ZvSettingsNavEntry.qml
    components/forms/ZvSettingsNavItem.qml
    components/forms/ZvSwitch.qml
    components/forms/ZvTextArea.qml
    components/forms/ZvTextField.qml
    components/forms/ZvUpperText.qml
  SOURCES
    components/forms/zv_focus_follower.cpp components/forms/zv_focus_follower.h
    components/forms/zv_form_layout.cpp components/forms/zv_form_layout.h
    components/forms/zv_form_style.cpp components/forms/zv_form_style.h
    components/forms/zv_save_shortcut.cpp components/forms/zv_save_shortcut.h
    components/forms/zv_select_model.cpp components/forms/zv_select_model.h
    components/forms/zv_tinted_image.cpp components/forms/zv_tinted_image.h
  ASSETS
    icons/peppol.svg
)
