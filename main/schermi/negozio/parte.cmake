# The shop's promo-code window types into the sign-in screens' field; the card-payment
# window shows the payment page in a web view.
find_package(Qt6 REQUIRED COMPONENTS WebEngineQuick)
target_link_libraries(schermi PUBLIC accesso accessoplugin Qt6::WebEngineQuick)
