VARYING vec2 vUV;
VARYING vec3 vNormal;

void MAIN()
{
    vUV = UV0;
    vNormal = normalize(mat3(MODEL_MATRIX) * NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
