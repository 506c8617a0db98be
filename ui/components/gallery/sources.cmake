# The component gallery ("/zv-gallery"): the page, its section frame and wrapping row, one file per
# section, and the state of its sample controls. Its pictures are the kit's bundled assets.

orvantis_module_files(ui components/gallery
  QML
    components/gallery/ZvGallery.qml
    components/gallery/GallerySection.qml
    components/gallery/GalleryWrap.qml
    components/gallery/GalleryButtons.qml
    components/gallery/GalleryIconsAndBadges.qml
    components/gallery/GalleryFields.qml
    components/gallery/GalleryToggles.qml
    components/gallery/GalleryHeaderAndSearch.qml
    components/gallery/GalleryBanners.qml
    components/gallery/GalleryKpis.qml
    components/gallery/GalleryBankCards.qml
    components/gallery/GalleryDashboardLists.qml
    components/gallery/GalleryCards.qml
    components/gallery/GalleryTabs.qml
    components/gallery/GalleryTable.qml
    components/gallery/GalleryMenus.qml
    components/gallery/GalleryModals.qml
    components/gallery/GalleryStates.qml
    components/gallery/GalleryDates.qml
    components/gallery/GallerySettings.qml
    components/gallery/GalleryAuth.qml
  SOURCES
    components/gallery/zv_gallery_state.cpp components/gallery/zv_gallery_state.h
  ASSETS
    gallery/sample_logo.svg
    gallery/sample_product.svg
    gallery/sample_transfer.svg
  ASSET_PREFIX assets/
)
