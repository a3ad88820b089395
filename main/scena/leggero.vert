VARYING vec3 vNormale;
VARYING vec3 vPunto;
VARYING vec2 vUV;

void MAIN()
{
    vNormale = normalize(NORMAL_MATRIX * NORMAL);
    vPunto = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vUV = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
