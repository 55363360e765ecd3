VARYING float vDarkness;

void MAIN()
{
    vDarkness = COLOR.a;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
