import QtQuick
import QtQuick3D
import Brontavia.Scena

// The table scene drawn with Qt Quick 3D. Give it the scene object; it frames the match
// camera to its own size and advances the scene's action clock every frame.
Item {
    id: radice
    required property ScenaTavolo scena
    /// Advances the scene's actions (effects, pocket drops, celebrations) each frame.
    property bool orologio: true
    /// Frames the match camera to this view's size (posizionaCamera).
    property bool inquadra: true
    readonly property alias vista: vista
    /// Cheap lit materials for the table's solids (see the table pieces below) and the
    /// camera's finish worked into them; on by default on a software rasteriser only.
    property bool leggero: scena.graficaSoftware
    /// With the cheap materials, draw the table straight onto the window beneath the
    /// Qt Quick items instead of through a texture of its own, which a software
    /// rasteriser pays a third of its frame for. Only for a view with nothing opaque
    /// under it.
    property bool diretta: false
    /// The match camera's finish: on a real GPU a post-processing effect; with the cheap
    /// materials the table surfaces take the exposure and the darkened corners
    /// themselves (a pass over the frame costs a software rasteriser more than the
    /// table does) and the glow is left out.
    readonly property bool ritoccoPartita: cameraAttiva === cameraPartita
    /// The scale the 3D picture is drawn at before it is stretched to the view's size, for
    /// a view drawn through a texture of its own (a view straight onto the window is
    /// always drawn whole): 1 draws every pixel.
    property real scalaResa: 1
    readonly property real scalaDisegno: leggero && diretta ? 1 : Math.max(0.25, Math.min(1, scalaResa))
    /// The camera the view looks through: the match camera unless the user puts one of
    /// its own among the view's children (the intro and the menu backdrop do).
    property Camera cameraAttiva: cameraPartita
    /// Nodes given as children join the 3D scene.
    default property alias aggiunte: aggiunte.data

    /// The view point (x, y in pixels; z the depth) of a scene point.
    function proietta(punto) {
        const p = vista.mapFrom3DScene(punto)
        return Qt.vector3d(p.x / scalaDisegno, p.y / scalaDisegno, p.z)
    }

    readonly property real rapportoPixel: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    // Where the view's first pixel lies in the frame it is drawn into (bottom-left
    // origin): its own texture, or the window when it draws straight onto it.
    readonly property vector2d origineFinestra: {
        if (!(leggero && diretta) || !Window.window) return Qt.vector2d(0, 0)
        const p = vista.mapToItem(null, 0, 0)
        return Qt.vector2d(p.x * rapportoPixel, (Window.window.height - p.y - vista.height) * rapportoPixel)
    }

    /// Whether the cheap material can stand in for this one: an opaque lit solid without
    /// detail maps.
    function semplice(m) {
        return !m.costante && !m.mappaNormale && !m.mappaRuvidezza && !m.emissioneDallaMappa && m.opacita >= 1
    }

    function inquadraCamera() {
        if (inquadra && width > 0 && height > 0) scena.posizionaCamera(width, height)
    }
    onWidthChanged: inquadraCamera()
    onHeightChanged: inquadraCamera()
    Component.onCompleted: inquadraCamera()

    FrameAnimation {
        running: radice.orologio && radice.visible
        onTriggered: radice.scena.avanza(frameTime)
    }

    // Every geometry, picture and instance table of the scene is shown through a copy of
    // this view's own (see CopiaTexture): the scene outlives its views.
    component Sprite: Model {
        id: sp
        property TextureDisegnata figura
        property TabellaIstanze tabella
        property bool additivo: true
        geometry: CopiaGeometria { sorgente: radice.scena.geoSprite }
        instancing: CopiaIstanze { sorgente: sp.tabella }
        castsShadows: false
        receivesShadows: false
        materials: CustomMaterial {
            shadingMode: CustomMaterial.Unshaded
            sourceBlend: CustomMaterial.One
            destinationBlend: sp.additivo ? CustomMaterial.One : CustomMaterial.OneMinusSrcAlpha
            depthDrawMode: Material.NeverDepthDraw
            cullMode: Material.NoCulling
            property real copre: sp.additivo ? 0.0 : 1.0
            // The texture is the material's own, given to its input through Ingressi.
            property Texture texFigura: Texture {
                textureData: CopiaTexture { sorgente: sp.figura }
                generateMipmaps: true
                mipFilter: Texture.Linear
            }
            property TextureInput figura: TextureInput {}
            Component.onCompleted: Ingressi.collega(figura, texFigura)
            vertexShader: "sprite.vert"
            fragmentShader: "sprite.frag"
        }
    }

    component Guida: Model {
        required property Nodo3D nodo
        property real trasparenza: 0.92
        property color tinta: "white"
        property Geometria forma: radice.scena.geoLinea
        geometry: CopiaGeometria { sorgente: forma }
        position: nodo.posizione
        rotation: nodo.rotazione
        scale: nodo.scala
        visible: nodo.visibile
        castsShadows: false
        receivesShadows: false
        materials: PrincipledMaterial {
            lighting: PrincipledMaterial.NoLighting
            baseColor: tinta
            opacity: trasparenza
            depthDrawMode: Material.NeverDepthDraw
        }
    }

    View3D {
        id: vista

        // The environment that lights the scene: the bundle's HDR picture when it has
        // one, else the drawn one.
        Texture { id: ambienteFile; source: radice.scena.fileAmbiente }
        Texture { id: ambienteDisegnato; textureData: CopiaTexture { sorgente: radice.scena.texAmbiente } }
        width: radice.width * radice.scalaDisegno
        height: radice.height * radice.scalaDisegno
        transformOrigin: Item.TopLeft
        scale: 1 / radice.scalaDisegno
        camera: radice.cameraAttiva
        renderMode: radice.leggero && radice.diretta ? View3D.Underlay : View3D.Offscreen

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
            // The cheap materials take the environment themselves: a software rasteriser
            // would spend half a minute pre-filtering a light probe.
            lightProbe: radice.leggero ? null
                        : radice.scena.fileAmbiente.toString() !== "" ? ambienteFile : ambienteDisegnato
            probeExposure: 0.7 * radice.scena.intensitaAmbiente
            // A software rasteriser pays several times the frame for multisampling (and
            // temporal antialiasing leaves trails behind rolling balls): there the edges
            // stay as they are.
            antialiasingMode: radice.scena.graficaSoftware ? SceneEnvironment.NoAA : SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
            tonemapMode: SceneEnvironment.TonemapModeLinear
            // The match camera's finish; the intro's and the backdrop's cameras go without.
            effects: radice.ritoccoPartita && !radice.leggero ? [ritocco] : []
        }
        // Half floats keep what the lights push above white for the glow to find.
        renderFormat: radice.leggero ? ShaderEffectSource.RGBA8 : ShaderEffectSource.RGBA16F

        RitoccoCamera {
            id: ritocco
            vignettatura: radice.scena.vignettatura
            esposizione: radice.scena.esposizione
        }

        Node { id: aggiunte }

        PerspectiveCamera {
            id: cameraPartita
            position: radice.scena.camera.posizione
            rotation: radice.scena.camera.rotazione
            fieldOfView: radice.scena.campoVisivo
            fieldOfViewOrientation: PerspectiveCamera.Vertical
            clipNear: 0.05
            clipFar: 60
        }

        SpotLight {
            id: luceSpot
            position: radice.scena.spot.posizione
            rotation: radice.scena.spot.rotazione
            color: radice.scena.coloreSpot
            ambientColor: radice.scena.luceAmbiente
            brightness: 1.6 * radice.scena.luceSpot
            coneAngle: radice.scena.conoSpot
            innerConeAngle: radice.scena.conoInternoSpot
            constantFade: 1
            linearFade: 0
            quadraticFade: 0
            // Seen from the match camera straight above, the spot's shadows hide under
            // the balls, whose shadow blots show them; a software rasteriser, which pays
            // a third of its frame for the shadow map, goes without it.
            castsShadow: !radice.scena.graficaSoftware
            shadowMapQuality: Light.ShadowMapQualityVeryHigh
            shadowMapFar: 6
            shadowBias: 0.0015
            shadowFactor: 62
            shadowFilter: 5
        }

        Repeater3D {
            model: radice.scena.pezzi
            delegate: Model {
                id: pezzo
                required property PezzoTavolo modelData
                readonly property Materiale m: modelData.materiale
                // A software rasteriser pays most of its frame for the physically based
                // lighting and the light probe on the table's large surfaces: there the
                // opaque lit solids take the cheap material.
                readonly property bool semplice: radice.leggero && radice.semplice(m)
                geometry: CopiaGeometria { sorgente: pezzo.modelData.geometria }
                castsShadows: modelData.proiettaOmbra
                receivesShadows: true
                materials: semplice ? [leggero] : [pieno]
                MaterialeTavolo { id: pieno; m: pezzo.m }
                MaterialeLeggero {
                    id: leggero
                    m: pezzo.m
                    ambiente: radice.scena.luceDiffusaAmbiente
                    posizioneSpot: luceSpot.scenePosition
                    direzioneSpot: luceSpot.forward
                    coloreSpot: luceSpot.color
                    forzaSpot: luceSpot.brightness
                    cono: luceSpot.coneAngle
                    conoInterno: luceSpot.innerConeAngle
                    luceAmbiente: luceSpot.ambientColor
                    guadagno: radice.ritoccoPartita ? Math.pow(2, radice.scena.esposizione) : 1
                    vignettatura: radice.ritoccoPartita ? radice.scena.vignettatura : 0
                    origine: radice.origineFinestra
                    dimensione: Qt.vector2d(vista.width * radice.rapportoPixel, vista.height * radice.rapportoPixel)
                }
            }
        }

        // The balls' shadow blots: one model, one texture, an instance a ball.
        Model {
            geometry: CopiaGeometria { sorgente: radice.scena.geoOmbra }
            instancing: CopiaIstanze { sorgente: radice.scena.istanzeOmbre }
            castsShadows: false
            receivesShadows: false
            materials: PrincipledMaterial {
                lighting: PrincipledMaterial.NoLighting
                baseColorMap: Texture { textureData: CopiaTexture { sorgente: radice.scena.texOmbra } }
                alphaMode: PrincipledMaterial.Blend
                depthDrawMode: Material.NeverDepthDraw
            }
        }

        Repeater3D {
            model: radice.scena.palle
            delegate: Model {
                id: palla
                required property NodoPalla modelData
                geometry: CopiaGeometria { sorgente: palla.modelData.geometria }
                position: modelData.posizione
                rotation: modelData.rotazione
                opacity: modelData.opacita
                visible: modelData.visibile && modelData.opacita > 0.001
                castsShadows: true
                receivesShadows: true
                materials: radice.leggero ? [pallaLeggera] : [pallaPiena]
                PrincipledMaterial {
                    id: pallaPiena
                    baseColorMap: Texture {
                        textureData: CopiaTexture { sorgente: palla.modelData.texture }
                        generateMipmaps: true
                        mipFilter: Texture.Linear
                    }
                    roughness: 0.18
                    metalness: 0
                    clearcoatAmount: 1
                    clearcoatRoughnessAmount: 0.02
                }
                MaterialePalla {
                    id: pallaLeggera
                    figura: palla.modelData.texture
                    ambiente: radice.scena.ambienteLeggero
                    figuraRiflesso: palla.modelData.riflesso
                    esposizioneSonda: 0.7 * radice.scena.intensitaAmbiente
                    opacita: palla.modelData.opacita
                    ruvidezza: pallaPiena.roughness
                    ruvidezzaVernice: pallaPiena.clearcoatRoughnessAmount
                    posizioneSpot: luceSpot.scenePosition
                    direzioneSpot: luceSpot.forward
                    coloreSpot: luceSpot.color
                    forzaSpot: luceSpot.brightness
                    cono: luceSpot.coneAngle
                    conoInterno: luceSpot.innerConeAngle
                    luceAmbiente: luceSpot.ambientColor
                    guadagno: radice.ritoccoPartita ? Math.pow(2, radice.scena.esposizione) : 1
                    vignettatura: radice.ritoccoPartita ? radice.scena.vignettatura : 0
                    origine: radice.origineFinestra
                    dimensione: Qt.vector2d(vista.width * radice.rapportoPixel, vista.height * radice.rapportoPixel)
                }
            }
        }

        Node {
            visible: radice.scena.guida.visibile
            Guida { nodo: radice.scena.lineaBianca }
            Guida { nodo: radice.scena.lineaPalla; trasparenza: 0.62 }
            Guida { nodo: radice.scena.lineaDeviazione; trasparenza: 0.62 }
            Guida {
                nodo: radice.scena.fantasma
                forma: radice.scena.geoFantasma
            }
            Guida {
                nodo: radice.scena.anelloBuca
                forma: radice.scena.geoAnelloBuca
                tinta: Qt.rgba(1, 0.8, 0.2, 1)
                trasparenza: 0.9
            }
        }

        Guida {
            nodo: radice.scena.manoBianca
            forma: radice.scena.geoMano
            tinta: Qt.rgba(nodo.colore.r, nodo.colore.g, nodo.colore.b, 1)
            trasparenza: nodo.colore.a
        }

        Node {
            position: radice.scena.stecca.posizione
            rotation: radice.scena.stecca.rotazione
            scale: radice.scena.stecca.scala
            opacity: radice.scena.stecca.opacita
            visible: radice.scena.stecca.visibile
            Repeater3D {
                model: radice.scena.pezziStecca
                delegate: Model {
                    id: pezzoStecca
                    required property PezzoTavolo modelData
                    readonly property Materiale m: modelData.materiale
                    geometry: CopiaGeometria { sorgente: pezzoStecca.modelData.geometria }
                    castsShadows: true
                    receivesShadows: true
                    materials: radice.leggero && radice.semplice(m) ? [steccaLeggera] : [steccaPiena]
                    MaterialeTavolo { id: steccaPiena; m: pezzoStecca.m }
                    MaterialeLeggero {
                        id: steccaLeggera
                        m: pezzoStecca.m
                        ambiente: radice.scena.luceDiffusaAmbiente
                        posizioneSpot: luceSpot.scenePosition
                        direzioneSpot: luceSpot.forward
                        coloreSpot: luceSpot.color
                        forzaSpot: luceSpot.brightness
                        cono: luceSpot.coneAngle
                        conoInterno: luceSpot.innerConeAngle
                        luceAmbiente: luceSpot.ambientColor
                        guadagno: radice.ritoccoPartita ? Math.pow(2, radice.scena.esposizione) : 1
                        vignettatura: radice.ritoccoPartita ? radice.scena.vignettatura : 0
                        origine: radice.origineFinestra
                        dimensione: Qt.vector2d(vista.width * radice.rapportoPixel, vista.height * radice.rapportoPixel)
                    }
                }
            }
        }

        Sprite { tabella: radice.scena.spriteLuce; figura: radice.scena.texLuce }
        Sprite { tabella: radice.scena.spriteOnda; figura: radice.scena.texOnda }
        Sprite { tabella: radice.scena.spriteStellina; figura: radice.scena.texStellina }
        Sprite { tabella: radice.scena.spriteSbuffo; figura: radice.scena.texSbuffo; additivo: false }
    }
}
