#version 440

// A soft shadow filling the item: its opacity rises smoothly from none at each edge to full at
// `edge` (the rise's length across the item, as parts of its width and height) from that edge,
// the rises of the two directions multiplied, so that the corners round off; drawn squared,
// which makes the shadow fall off as a blurred rectangle's does.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec2 edge;
};

void main()
{
    vec2 fromEdge = 0.5 - abs(0.5 - qt_TexCoord0);
    float strength = smoothstep(0.0, edge.x, fromEdge.x) * smoothstep(0.0, edge.y, fromEdge.y);
    fragColor = color * qt_Opacity * strength * strength;
}
