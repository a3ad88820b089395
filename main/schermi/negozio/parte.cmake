# The shop's promo-code window types into the sign-in screens' field; the card-payment
# window shows the payment page in a web view.
find_package(Qt6 REQUIRED COMPONENTS WebEngineQuick)
target_link_libraries(schermi PUBLIC accesso accessoplugin Qt6::WebEngineQuick)
# The payment window's page cut to the panel's rounded corners.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(schermi "schermi_negozio_shader"
  PREFIX "/brontavia"
  BASE negozio
  FILES negozio/angoli.frag
)
