# The signed-out look: scaffold, background, glass card, wordmark, button and text field, the glass
# dropdown and focus frame, the terms line and the language of the signed-out screens. The brand
# images (drawn by assets/brand/source/*.qml) are resources at assets/<file>.

orvantis_module_files(ui components/auth
  QML
    components/auth/CgvLabel.qml
    components/auth/GlassDropdown.qml
    components/auth/GlassFocusBox.qml
    components/auth/GlassMenu.qml
    components/auth/ZvAuthBackground.qml
    components/auth/ZvAuthButton.qml
    components/auth/ZvAuthCover.qml
    components/auth/ZvAuthCoverImage.qml
    components/auth/ZvAuthFocusRing.qml
    components/auth/ZvAuthGlow.qml
    components/auth/ZvAuthScaffold.qml
    components/auth/ZvAuthTextField.qml
    components/auth/ZvBrandWordmark.qml
    components/auth/ZvGlassBlur.qml
    components/auth/ZvGlassCard.qml
  SOURCES
    components/auth/auth_locale.cpp components/auth/auth_locale.h
    components/auth/zv_auth_kit.cpp components/auth/zv_auth_kit.h
    components/auth/zv_auth_paint.cpp components/auth/zv_auth_paint.h
  ASSETS
    brand/auth_cover.jpg
    brand/logo_sm.png
    brand/avatar_kelo.jpg
    orvantis_icon.png
  ASSET_PREFIX assets/
)
