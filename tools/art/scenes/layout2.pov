// Layout 2: an octagonal tray with a light grey rim and an orange wooden
// floor divided by raised white bars into the 37 cells, on a blue carpet;
// a football, a puzzle cube, a toy robot and two dominoes.
#include "common.inc"
#include "layout2_geom.inc"
#include "layout2_pegs.inc"

#declare FloorY = -0.30;   // carpet under the tray

background { #if (Mask) rgb 0 #else rgb <0.05, 0.05, 0.10> #end }
KeyLight(rgb <1.0, 0.98, 0.94> * 1.15, 35, 40, 30, 3.0)
FillLight(CamLocation + CamSky * 30, rgb <0.15, 0.15, 0.15>)
FillLight(<-30, 25, -5>, rgb <0.17, 0.19, 0.26>)
FillLight(<30, 18, 30>, rgb <0.10, 0.10, 0.10>)

// ---------------------------------------------------------------- carpet
#if (!Mask)
plane {
  y, FloorY
  texture {
    pigment { granite color_map { [0 rgb <0.08, 0.16, 0.50>] [0.5 rgb <0.11, 0.22, 0.62>] [1 rgb <0.07, 0.14, 0.45>] } scale 0.6 }
    normal { granite 0.6 scale 0.08 }
    finish { diffuse 0.85 specular 0 }
  }
}
#end

// ---------------------------------------------------------------- tray
#declare Oct = 5.0;       // |x| + |z| of the floor's diagonal sides
#declare Half = 3.5;      // |x|, |z| of the floor's straight sides
#declare RimW = 0.42;
#declare RimH = 0.30;
#macro OctPrism(D, Y0, Y1)
  // octagon |x| <= Half + D, |z| <= Half + D, |x| + |z| <= Oct + D * sqrt(2)
  #local H = Half + D;
  #local C = Oct + D * sqrt(2) - H;
  prism { linear_sweep linear_spline Y0, Y1, 9,
    <-C, -H>, <C, -H>, <H, -C>, <H, C>, <C, H>, <-C, H>, <-H, C>, <-H, -C>, <-C, -H>
  }
#end
#declare Tex_Floor = texture {
  pigment {
    wood turbulence 0.05
    color_map { [0 rgb <0.96, 0.58, 0.22>] [0.5 rgb <0.90, 0.50, 0.17>] [1 rgb <0.98, 0.63, 0.27>] }
    scale <0.25, 0.25, 20> rotate y * 90
  }
  finish { diffuse 0.75 specular 0.3 roughness 0.02 reflection 0.03 }
}
#declare Tex_Rim = texture {
  pigment { rgb <0.80, 0.81, 0.83> }
  finish { diffuse 0.75 specular 0.4 roughness 0.015 reflection 0.04 }
}
#declare Tex_Bar = texture {
  pigment { rgb <0.97, 0.97, 0.95> }
  finish { diffuse 0.8 specular 0.3 roughness 0.02 }
}
// floor
object { OctPrism(0.01, FloorY, 0) texture { Tex_Floor } }
// rim: a ring of RimW around the floor, rounded on top
difference {
  merge {
    OctPrism(RimW, FloorY, RimH - 0.08)
    OctPrism(RimW - 0.08, RimH - 0.08, RimH)
  }
  OctPrism(0, FloorY - 1, RimH + 1)
  texture { Tex_Rim }
}
// white bars between the cells
#declare RowLen = array[7] { 3, 5, 7, 7, 7, 5, 3 }
#declare BarW = 0.075;
#declare BarH = 0.07;
#for (K, 0, 7)
  #local Len = 0;
  #if (K > 0) #local Len = RowLen[K - 1]; #end
  #if (K < 7) #if (RowLen[K] > Len) #local Len = RowLen[K]; #end #end
  // line between rows K-1 and K, and the same between columns
  box { <-Len / 2 - BarW / 2, 0, 3.5 - K - BarW / 2>, <Len / 2 + BarW / 2, BarH, 3.5 - K + BarW / 2> texture { Tex_Bar } }
  box { <3.5 - K - BarW / 2, 0, -Len / 2 + BarW / 2>, <3.5 - K + BarW / 2, BarH, Len / 2 - BarW / 2> texture { Tex_Bar } }
#end

// ---------------------------------------------------------------- discs
#declare Tex_Orange = texture {
  pigment { rgb <1.00, 0.33, 0.02> }
  finish { diffuse 0.7 specular 0.6 roughness 0.008 reflection { 0.03, 0.1 fresnel on } conserve_energy }
}
#declare Tex_Blue = texture {
  pigment { rgb <0.10, 0.30, 0.95> }
  finish { diffuse 0.7 specular 0.6 roughness 0.008 reflection { 0.03, 0.1 fresnel on } conserve_energy }
}
#declare E = 0.035;  // edge rounding
#declare Disc = difference {
  merge {
    cylinder { <0, 0, 0>, <0, Peg_height - E, 0>, Peg_radius }
    cylinder { <0, 0, 0>, <0, Peg_height, 0>, Peg_radius - E }
    torus { Peg_radius - E, E translate y * (Peg_height - E) }
  }
  torus { Peg_radius * 0.58, 0.028 translate y * Peg_height }
  torus { Peg_radius * 0.80, 0.016 translate y * (Peg_height + 0.004) }
}
#for (I, 0, NCells - 1)
  #if (PegWanted(I))
    // The disc casts no shadow of its own: the bars would catch it outside
    // the peg's frame. A soft contact shadow under it grounds it instead.
    object { Disc texture { #if (PegColour = 1) Tex_Orange #else Tex_Blue #end } translate Hole[I] no_reflection no_shadow }
    ContactShadow(Hole[I], y, Peg_radius * 1.07, 0.6, 0.015)
  #end
#end

// ---------------------------------------------------------------- football
// A truncated icosahedron blown up to a sphere: 12 black pentagons and 20
// white hexagons, stitched with dark seams. A point of the sphere belongs to
// the face whose plane a ray from the centre meets first, so each panel is
// the sphere cut by planes through the centre against its neighbours.
#declare Phi = (1 + sqrt(5)) / 2;
#declare Ico = array[12] {
  <0, 1, Phi>, <0, -1, Phi>, <0, 1, -Phi>, <0, -1, -Phi>,
  <1, Phi, 0>, <-1, Phi, 0>, <1, -Phi, 0>, <-1, -Phi, 0>,
  <Phi, 0, 1>, <-Phi, 0, 1>, <Phi, 0, -1>, <-Phi, 0, -1> }
// face normals: 12 pentagons (the vertices), then 20 hexagons (the faces)
#declare FaceN = array[32];
#declare FaceD = array[32];   // plane distance, edge length 1
#for (K, 0, 11)
  #declare FaceN[K] = vnormalize(Ico[K]);
  #declare FaceD[K] = 2.32744;
#end
#declare NF = 12;
#for (I, 0, 9)
  #for (J, I + 1, 10)
    #for (K, J + 1, 11)
      #if (abs(vlength(Ico[I] - Ico[J]) - 2) < 0.01 & abs(vlength(Ico[J] - Ico[K]) - 2) < 0.01 & abs(vlength(Ico[I] - Ico[K]) - 2) < 0.01)
        #declare FaceN[NF] = vnormalize(Ico[I] + Ico[J] + Ico[K]);
        #declare FaceD[NF] = 2.26728;
        #declare NF = NF + 1;
      #end
    #end
  #end
#end
#declare BallR = 1.5;
#declare Seam = 0.022;
#declare Tex_Leather = finish { diffuse 0.8 specular 0.35 roughness 0.02 }
union {
  sphere { 0, BallR texture { pigment { rgb 0.18 } finish { Tex_Leather } } }
  #for (K, 0, 31)
    intersection {
      sphere { 0, BallR + 0.006 }
      #for (J, 0, 31)
        #if (J != K & vdot(FaceN[K], FaceN[J]) > 0.7)
          plane { FaceN[J] / FaceD[J] - FaceN[K] / FaceD[K], -Seam }
        #end
      #end
      texture { pigment { #if (K < 12) rgb 0.035 #else rgb 0.93 #end } finish { Tex_Leather } }
    }
  #end
  rotate <-20, 35, 8>
  translate <-8.2, FloorY + BallR, 1.6>
}

// ---------------------------------------------------------------- puzzle cube
#declare CubeCols = array[6] { rgb <0.9, 0.1, 0.1>, rgb <0.1, 0.6, 0.15>, rgb <0.1, 0.25, 0.85>,
                               rgb <1.0, 0.85, 0.05>, rgb <1.0, 0.5, 0.05>, rgb 0.95 }
#declare Cubie = 0.62;
union {
  superellipsoid { <0.12, 0.12> scale Cubie * 1.5 * 0.999 texture { pigment { rgb 0.03 } finish { specular 0.3 } } }
  #for (A, -1, 1)
    #for (B, -1, 1)
      // stickers on the top, front (-z) and left (-x) faces
      box { <-0.26, 0, -0.26>, <0.26, 0.02, 0.26> translate <A * Cubie, Cubie * 1.5, B * Cubie>
            texture { pigment { CubeCols[mod(A + 2 * B + 9, 6)] } finish { specular 0.5 roughness 0.01 } } }
      box { <-0.26, -0.26, -0.02>, <0.26, 0.26, 0> translate <A * Cubie, B * Cubie, -Cubie * 1.5>
            texture { pigment { CubeCols[mod(2 * A + B + 13, 6)] } finish { specular 0.5 roughness 0.01 } } }
      box { <-0.02, -0.26, -0.26>, <0, 0.26, 0.26> translate <-Cubie * 1.5, A * Cubie, B * Cubie>
            texture { pigment { CubeCols[mod(A - B + 8, 6)] } finish { specular 0.5 roughness 0.01 } } }
      box { <0, -0.26, -0.26>, <0.02, 0.26, 0.26> translate <Cubie * 1.5, A * Cubie, B * Cubie>
            texture { pigment { CubeCols[mod(A + B + 10, 6)] } finish { specular 0.5 roughness 0.01 } } }
    #end
  #end
  rotate y * 25
  translate <-0.8, FloorY + Cubie * 1.5, 10.8>
}

// ---------------------------------------------------------------- robot
#declare Tex_Metal = texture { pigment { rgb <0.70, 0.72, 0.76> } finish { diffuse 0.6 specular 0.8 roughness 0.005 reflection 0.15 metallic } }
#declare Tex_RobotRed = texture { pigment { rgb <0.85, 0.12, 0.10> } finish { diffuse 0.7 specular 0.6 roughness 0.01 } }
union {
  // feet and legs
  box { <-0.75, 0, -0.45>, <-0.15, 0.25, 0.35> texture { Tex_RobotRed } }
  box { < 0.15, 0, -0.45>, < 0.75, 0.25, 0.35> texture { Tex_RobotRed } }
  cylinder { <-0.45, 0.25, 0>, <-0.45, 1.1, 0>, 0.18 texture { Tex_Metal } }
  cylinder { < 0.45, 0.25, 0>, < 0.45, 1.1, 0>, 0.18 texture { Tex_Metal } }
  // body with a panel
  superellipsoid { <0.25, 0.25> scale <0.85, 0.8, 0.55> translate y * 1.9 texture { Tex_Metal } }
  box { <-0.45, 1.55, -0.58>, <0.45, 2.25, -0.5> texture { pigment { rgb <0.1, 0.1, 0.15> } finish { specular 0.6 } } }
  sphere { <-0.22, 2.0, -0.58>, 0.08 texture { pigment { rgb <1, 0.2, 0.1> } finish { ambient 0.6 } } }
  sphere { < 0.05, 2.0, -0.58>, 0.08 texture { pigment { rgb <0.2, 1, 0.3> } finish { ambient 0.6 } } }
  sphere { < 0.28, 2.0, -0.58>, 0.08 texture { pigment { rgb <1, 0.9, 0.1> } finish { ambient 0.6 } } }
  // arms
  cylinder { <-0.85, 2.4, 0>, <-1.25, 1.45, -0.2>, 0.15 texture { Tex_Metal } }
  cylinder { < 0.85, 2.4, 0>, < 1.25, 1.45, -0.2>, 0.15 texture { Tex_Metal } }
  sphere { <-1.25, 1.40, -0.2>, 0.22 texture { Tex_RobotRed } }
  sphere { < 1.25, 1.40, -0.2>, 0.22 texture { Tex_RobotRed } }
  // head
  cylinder { <0, 2.7, 0>, <0, 2.85, 0>, 0.2 texture { Tex_Metal } }
  superellipsoid { <0.3, 0.3> scale <0.6, 0.45, 0.45> translate y * 3.25 texture { Tex_Metal } }
  sphere { <-0.23, 3.3, -0.43>, 0.12 texture { pigment { rgb <0.3, 0.9, 1.0> } finish { ambient 0.5 specular 0.9 } } }
  sphere { < 0.23, 3.3, -0.43>, 0.12 texture { pigment { rgb <0.3, 0.9, 1.0> } finish { ambient 0.5 specular 0.9 } } }
  box { <-0.25, 3.02, -0.46>, <0.25, 3.08, -0.4> texture { pigment { rgb 0.1 } } }
  cylinder { <0, 3.7, 0>, <0, 4.2, 0>, 0.04 texture { Tex_Metal } }
  sphere { <0, 4.25, 0>, 0.12 texture { Tex_RobotRed } }
  scale 0.85
  rotate y * -38
  translate <2.4, FloorY, 7.4>
}

// ---------------------------------------------------------------- dominoes
#macro Domino(A, B)
  union {
    superellipsoid { <0.15, 0.15> scale <0.85, 0.17, 0.43> translate y * 0.17
      texture { pigment { rgb <0.97, 0.96, 0.92> } finish { specular 0.6 roughness 0.01 reflection 0.04 } } }
    box { <-0.015, 0.30, -0.36>, <0.015, 0.345, 0.36> texture { pigment { rgb 0.1 } } }
    #local Pts = array[7] { <0, 0>, <-0.2, -0.2>, <0.2, 0.2>, <-0.2, 0.2>, <0.2, -0.2>, <-0.2, 0>, <0.2, 0> }
    #for (S, 0, 1)
      #local Nn = A; #if (S = 1) #local Nn = B; #end
      #local Off = -0.43 + 0.86 * S;
      #local Use = array[7] { 0, 0, 0, 0, 0, 0, 0 }
      #switch (Nn)
        #case (1) #local Use[0] = 1; #break
        #case (2) #local Use[1] = 1; #local Use[2] = 1; #break
        #case (3) #local Use[0] = 1; #local Use[1] = 1; #local Use[2] = 1; #break
        #case (4) #local Use[1] = 1; #local Use[2] = 1; #local Use[3] = 1; #local Use[4] = 1; #break
        #case (5) #local Use[0] = 1; #local Use[1] = 1; #local Use[2] = 1; #local Use[3] = 1; #local Use[4] = 1; #break
        #case (6) #local Use[1] = 1; #local Use[2] = 1; #local Use[3] = 1; #local Use[4] = 1; #local Use[5] = 1; #local Use[6] = 1; #break
      #end
      #for (P, 0, 6)
        #if (Use[P])
          cylinder { <Off + Pts[P].u * 0.8, 0.335, Pts[P].v>, <Off + Pts[P].u * 0.8, 0.345, Pts[P].v>, 0.055 texture { pigment { rgb 0.05 } } }
        #end
      #end
    #end
  }
#end
object { Domino(3, 5) rotate y * 25 translate <0.9, FloorY, -5.0> }
object { Domino(6, 2) rotate y * -30 translate <2.5, FloorY, -4.6> }
