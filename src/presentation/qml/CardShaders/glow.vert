VARYING vec2 vUV;
VARYING vec3 vLocal;

void MAIN()
{
    vUV = UV0;
    vLocal = VERTEX;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
